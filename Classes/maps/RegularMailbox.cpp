// The regular map's mailbox button, and when the mailbox opens by itself.

#include "app/AppShell.h"
#include "maps/CLevelSelect.h"
#include "maps/HudParts.h"
#include "state/GameState.h"

#include <utility>

namespace {

constexpr char BUTTON_NAME[] = "btn_msg_box";
constexpr char COUNT_LABEL[] = "lb_msg_count";
constexpr ButtonPictures PICTURES{"Image/mailbox/btn_mailbox_normal.png",
                                  "Image/mailbox/btn_mailbox_pressed.png"};

struct Mail {
    CBaseLayer::MailboxMode mode = CBaseLayer::MAILBOX_EMPTY;
    int rows = 0;
};

/// Messages come first. Without any, a player who is short of lives is offered friends to ask.
Mail waitingMail(const LCommon& state) {
    // Gifts win outright: with 2 gifts and 5 requests waiting, the mailbox reports messages and 2
    // rows, and the requests stay out of the count.
    if (!state.giftUserList.empty())
        return {CBaseLayer::MAILBOX_MESSAGES, static_cast<int>(state.giftUserList.size())};
    if (!state.requestUserList.empty() && state.liveCount < MAX_LIVE)
        return {CBaseLayer::MAILBOX_ASK_FOR_LIVES, static_cast<int>(state.requestUserList.size())};
    // The default Mail is the empty mode with 0 rows, which the callers test through `rows`.
    return {};
}

} // namespace

void CLevelSelect::initMailboxButton() {
    Widget* button = addHudButton(BUTTON_NAME, PICTURES, belowBar(65, 70));
    addCountBadge(*button, COUNT_LABEL);
    registerClick(button, TAG_MAILBOX);
}

void CLevelSelect::openMailbox() {
    // onMailArrived reads this flag, so once the player has tapped the button, mail that comes in
    // later opens the dialog even on level 1.
    isInviteAfterMailbox = true;
    const Mail mail = waitingMail(gameState());
    // A player who is not logged in to FB still gets the dialog, in its empty mode.
    if (mail.rows == 0 && gameState().isFBLoggedIn)
        AppShell::app->inviteFriendsGetSocial();
    else
        showMessageBoxDlg(mail.mode);
}

void CLevelSelect::refreshMailbox() {
    const Mail mail = waitingMail(gameState());
    setCountBadge(*guiPane->seek(BUTTON_NAME), COUNT_LABEL, mail.rows);
    // The flag is exchanged only when there are rows, so an empty mailbox leaves it untouched and
    // runWithDelay may still ask. After the first opening, later refreshes only update the badge.
    if (mail.rows > 0 && !std::exchange(gameState().isGiftRequestsAsked, true))
        showMessageBoxDlg(mail.mode);
}

void CLevelSelect::onMailArrived() {
    LCommon& state = gameState();
    hideIndicator();
    setCountBadge(*guiPane->seek(BUTTON_NAME), COUNT_LABEL, static_cast<int>(state.giftUserList.size()));
    if (state.nMaxLevel > 1 || isInviteAfterMailbox)
        showMessageBoxDlg(MAILBOX_MESSAGES);
    // Set even when no dialog was shown, which keeps refreshMailbox from opening one and
    // runWithDelay from asking again.
    state.isGiftRequestsAsked = true;
}

void CLevelSelect::runWithDelay() {
    if (!gameState().userId.empty() && !gameState().isGiftRequestsAsked)
        AppShell::app->getGiftRequests();
}
