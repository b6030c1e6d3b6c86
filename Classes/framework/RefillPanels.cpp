/*
 * Writes the countdowns of the action bar from the game state. The public functions choose the
 * widgets and the numbers, and showRefill decides between refilling, unlimited and hidden. Nothing
 * ticks here, so the caller has to refresh the bar as time passes.
 */
#include "framework/RefillPanels.h"

#include "framework/DialogParts.h"
#include "state/GameState.h"

using namespace engine;

namespace {

/// The widgets of the action bar that count down to the next life or ticket.
struct RefillPanel {
    const char* panel;
    const char* caption;
    const char* countdown;
};

constexpr RefillPanel LIVES_PANEL{"panLiveCount", "lblLive1", "lblLiveCount"};
constexpr RefillPanel TICKETS_PANEL{"panTicketCount", "lblTicket1", "lblTicketCount"};

void showRefill(Node& bar, const RefillPanel& names, bool isRefilling, int refillSeconds,
                int unlimitedSeconds) {
    // Refilling goes before unlimited: with 90 s to the next life and 3600 s of unlimited lives,
    // the panel says "+1 in" and shows the 90.
    bar.seek(names.panel)->setVisible(isRefilling || unlimitedSeconds > 0);
    setLabelText(bar, names.caption, isRefilling ? "+1 in" : "Unlimited");
    setLabelText(bar, names.countdown, getTimeStr(isRefilling ? refillSeconds : unlimitedSeconds));
}

} // namespace

void refreshLivesPanel(Node& bar) {
    const LCommon& state = gameState();
    showRefill(bar, LIVES_PANEL, state.liveCount < MAX_LIVE, state.liveRefillSecLeft, state.specialBonusSec);
}

void refreshLivesRefillPanel(Node& bar) {
    const LCommon& state = gameState();
    // With 0 for the unlimited time the panel hides as soon as the lives are full.
    showRefill(bar, LIVES_PANEL, state.liveCount < MAX_LIVE, state.liveRefillSecLeft, 0);
}

void refreshTicketsPanel(Node& bar) {
    const LCommon& state = gameState();
    showRefill(bar, TICKETS_PANEL, state.cntMushroomTicket < MAX_TICKET, state.ticketRefillSecLeft,
               state.unlimitTicketSecCount);
}
