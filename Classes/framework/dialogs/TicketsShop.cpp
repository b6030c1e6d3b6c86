/*
 * Runs the tickets shop, which shows a meter of tickets and three offers paid for in coins. The
 * tag of a button also identifies its offer, from showTicketsShopDlg through termsOf to
 * buyTicketsOffer. A purchase takes the coins first, then applies what is special to the offer,
 * and fills the tickets up to the maximum whichever offer it was.
 */
#include "app/AppShell.h"
#include "engine/ui/LayoutLoader.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "framework/dialogs/RefillPanel.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

// Only the plain refill is listed as useless at a full meter, as the other two offers still give
// something then.
const RefillPanel TICKETS_PANEL{"lblTicketsCount", "tickets_bar", "tickets_gloweffect_bar", {"btnBuy1"}};

struct TicketsOffer {
    int price;
    std::string item;
};

// Any tag other than the first two gets the terms for raising the maximum.
TicketsOffer termsOf(int offer) {
    if (offer == Tag::RefillTickets)
        return {REFILL_TICKET_COST, "Refill Tickets"};
    if (offer == Tag::BuyInfiniteTickets)
        return {INFINITE_TICKET_COST, "Infinite Tickets"};
    return {INCREASE_MAX_TICKET_COST, "Increase Tickets Max +2"};
}

} // namespace

void CBaseLayer::showTicketsShopDlg() {
    const WidgetRef dialog = loadLayout("Image/tickets_shop_dlg.json");
    ticketsShopDialog = dialog;
    centerPanel(*dialog, "imageBG");
    for (const int offer : {Tag::RefillTickets, Tag::BuyInfiniteTickets, Tag::RaiseAndRefillTickets}) {
        // The three tags must follow one another in this order, as their distance from the first
        // gives the widget numbers 1 to 3.
        const std::string number = toString(offer - Tag::RefillTickets + 1);
        bounce(addButtonEvent(dialog, "btnBuy" + number, offer));
        setLabelNumber(*dialog, "lblPrice" + number, termsOf(offer).price);
    }
    updateTicketsShopContent();
    showPopup(dialog, dialog->seek("btnClose"), Popup::TicketsShop, BLACK, LIGHT_TINT);
}

void CBaseLayer::updateTicketsShopContent() {
    const LCommon& state = gameState();
    if (ticketsShopDialog)
        TICKETS_PANEL.update(*ticketsShopDialog, state.cntMushroomTicket, MAX_TICKET,
                             state.ticketRefillSecLeft);
}

bool CBaseLayer::buyTicketsOffer(int offer) {
    const TicketsOffer terms = termsOf(offer);
    if (!trySpendCoins(terms.price))
        return false;

    LCommon& state = gameState();
    if (offer == Tag::BuyInfiniteTickets)
        addSaturating(state.unlimitTicketSecCount, INFINITE_TICKET_TIME);
    else if (offer == Tag::RaiseAndRefillTickets)
        MAX_TICKET += INCREASE_MAX_TICKET_COUNT;
    // The maximum has already been raised here, so the new places are filled too: 3 tickets held,
    // with a maximum raised from 5 to 7, gives 4. A player who holds more than the maximum gets 0
    // rather than losing any.
    const int tickets = std::max(0, MAX_TICKET - state.cntMushroomTicket);
    state.addTicketCount(tickets);
    state.saveState();
    refreshInfo();
    AppShell::app->sendFuseEvent("Refill Tickets on level");
    sendItemPurchasedEvent(terms.item, tickets, terms.price);

    // Coins spent on infinite tickets are added to neither of these totals.
    if (offer == Tag::RefillTickets)
        state.totalCoinsRefillTickets += terms.price;
    else if (offer == Tag::RaiseAndRefillTickets)
        state.totalCoinsPlus2Tickets += terms.price;
    return true;
}
