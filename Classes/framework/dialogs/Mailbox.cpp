// The mailbox, in which the player asks friends for lives or answers their messages.

#include "app/AppShell.h"
#include "engine/Engine.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "framework/MailboxRules.h"
#include "framework/RoundPhoto.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::string_view FONT = "Image/fonts/MYRIADPRO-BOLD.ttf";
constexpr float ROW_PITCH = 130;

/// The list whose entries are the rows; null for the empty mailbox.
std::vector<tagServerUser>* usersOf(int mode) {
    // The pointer leads into the game state itself, so a change to a user's selected flag through
    // it is seen by the code that sends or accepts.
    if (mode == CBaseLayer::MAILBOX_ASK_FOR_LIVES)
        return &gameState().requestUserList;
    return mode == CBaseLayer::MAILBOX_MESSAGES ? &gameState().giftUserList : nullptr;
}

// The title about collecting lives needs three things: the messages mode, room for another life,
// and at least one message that brings a life. With full lives the plain message title is used,
// even if friends have sent some.
std::string_view titleOf(int mode) {
    const LCommon& state = gameState();
    if (mode == CBaseLayer::MAILBOX_ASK_FOR_LIVES)
        return "Image/mailbox/title_request.png";
    const bool offersLives = mode == CBaseLayer::MAILBOX_MESSAGES && state.liveCount < MAX_LIVE &&
                             std::ranges::count(state.giftUserList, USER_SENT_LIFE, &tagServerUser::kind) > 0;
    return offersLives ? "Image/mailbox/title_collect_lives.png" : "Image/mailbox/title_message.png";
}

// In the messages mode a user of a kind other than USER_SENT_LIFE is shown as asking for a life.
std::string textOf(const tagServerUser& user, int mode) {
    if (mode == CBaseLayer::MAILBOX_ASK_FOR_LIVES)
        return "Ask " + user.userName + " for a life!";
    return user.userName + (user.kind == USER_SENT_LIFE
                                ? " gave you a life. Accept and send one back!"
                                : " requested life from you. Send it and get one back!");
}

// The name ties a check box to its user's index in the list. It is used to build the row, to
// attach its event and to find the box again when the selection is read.
std::string checkBoxName(int row) {
    return engine::format("friend_checkbox_%d", row);
}

// Builds one row, named after the user's social ID or, when that is empty, the user number. The
// avatar's name is "avatar_" plus the row's name, and refreshFBFriendPhoto depends on that
// pairing.
Ref<ImageView> makeRow(const tagServerUser& user, int index, int mode) {
    const std::string id = user.socialId.empty() ? toString(user.userNumber) : user.socialId;
    auto row = make<ImageView>("Image/mailbox/bg_field.png");
    row->setName(id);
    const float middle = row->getContentSize().height / 2;

    RoundPhoto* avatar = row->addChild(make<RoundPhoto>(user.socialId));
    avatar->setName("avatar_" + id);
    avatar->setPosition({100, middle});
    avatar->setScale(0.7f);

    CheckBox* box =
        row->addChild(make<CheckBox>("Image/mailbox/option_off.png", "Image/mailbox/option_on.png"));
    box->setName(checkBoxName(index));
    box->setPosition({20, middle});
    box->setScale(0.85f);
    // Starts ticked, in step with the selected flag that showMessageBoxDlg sets for each user.
    box->setSelected(true);

    row->addChild(make<Sprite>("Image/mailbox/img_monkey.png"))
        ->setPosition({row->getContentSize().width - 90, middle});

    Label* text = row->addChild(make<Label>(textOf(user, mode), FONT, 20.0f));
    text->setName(engine::format("friend_text_%d", index));
    text->setDimensions({220, 88});
    text->setPosition({270, middle - 5});
    return row;
}

// Fills the list's place with a notice and a picture. With no rows to choose from, the "select
// all" part is hidden and the accept button reads "OK", though its event stays the same.
void showNoMessages(Widget& dialog) {
    Widget* list = dialog.seek("listview");
    Label* label = list->addChild(make<Label>("No Messages...", FONT, 40.0f));
    label->setName("lblNoMessages");
    label->setColor({125, 74, 36});
    const Vec2 middle = list->getContentSize().center();
    label->setPosition(middle + Vec2{0, -130});
    list->addChild(make<ImageView>("Image/mailbox/no_messages.png"))->setPosition(middle + Vec2{0, 60});
    dialog.seek("select_all")->setVisible(false);
    setLabelText(dialog, "lblAccept", "OK");
}

} // namespace

// Opens the mailbox in the given mode and keeps that mode in messageBoxMode, from which the later
// selection and accept steps know which list they work on.
void CBaseLayer::showMessageBoxDlg(int mode) {
    // New mail replaces the list that an open mailbox shows.
    if (mailboxDialog && mailboxDialog->isOnStage())
        closePopup(static_cast<Widget*>(mailboxDialog->getParent()));

    const WidgetRef dialog = loadLayout("Image/messagebox.json");
    mailboxDialog = dialog;
    messageBoxMode = mode;
    isMessageBoxShown = true;
    isInviteAfterMailbox = false;
    centerPanel(*dialog, "MainPanel");
    setImage(*dialog, "imgTitle", titleOf(mode));
    setLabelText(*dialog, "lblAccept", mode == MAILBOX_ASK_FOR_LIVES ? "Ask" : "Accept");
    setLabelText(*dialog, "lblSocial", gameState().isFBLoggedIn ? "Invite" : "Connect");
    addButtonEvent(dialog, "btn_accept", Tag::MailboxAccept);
    addButtonEvent(dialog, "check_select_all", Tag::MailboxSelectAll);
    addButtonEvent(dialog, "btn_fb", Tag::MailboxSocial);
    showPopup(dialog, dialog->seek("btnClose"), Popup::Plain);

    // A mode without a list and a list without users both end in the same notice.
    std::vector<tagServerUser>* users = usersOf(mode);
    if (!users || users->empty())
        return showNoMessages(*dialog);

    auto* list = dialog->seek<ScrollView>("listview");
    // The scrolled area grows with the number of users: 5 rows of 130 need a height of 650.
    list->setInnerSize({list->getContentSize().width, static_cast<float>(users->size()) * ROW_PITCH});
    // The rows are placed by the size the container really has, read back after the change, so
    // that the first one sits at its top.
    const Size inner = list->container().getContentSize();
    for (int index = 0; index < std::ssize(*users); ++index) {
        tagServerUser& user = (*users)[index];
        user.selected = true;
        ImageView* row = list->addChild(makeRow(user, index, mode));
        // Rows are counted from the top while y grows upwards, and the half step aims at a row's
        // middle. In a container 650 high, row 0 is centred at 585 and row 1 at 455.
        row->setPosition({inner.width / 2, inner.height - (static_cast<float>(index) + 0.5f) * ROW_PITCH});
        addButtonEvent(row, checkBoxName(index), Tag::MailboxSelectRow, index);
    }
}

// Copies the state of the "select all" box to the rows. The loop ends at the first index without a
// box, so the names must run from 0 without gaps.
void CBaseLayer::selectAllMailboxRows() {
    if (!mailboxDialog)
        return;
    const bool selected = mailboxDialog->seek<CheckBox>("check_select_all")->isSelected();
    for (int row = 0; auto* box = mailboxDialog->find<CheckBox>(checkBoxName(row)); ++row)
        box->setSelected(selected);
    // Setting the boxes changes just the widgets; this call carries the choice over to the users.
    readMailboxSelection();
}

// The check boxes are the source and the users' selected flags the copy. A user without a box,
// such as one added after the rows were built, counts as not selected, so nobody is accepted
// unseen.
void CBaseLayer::readMailboxSelection() {
    std::vector<tagServerUser>* users = usersOf(messageBoxMode);
    if (!mailboxDialog || !users)
        return;
    for (int row = 0; row < std::ssize(*users); ++row) {
        const auto* box = mailboxDialog->find<CheckBox>(checkBoxName(row));
        (*users)[row].selected = box && box->isSelected();
    }
    // The "select all" box follows the rows: unticking a single one clears it, and ticking the
    // last one sets it again.
    mailboxDialog->seek<CheckBox>("check_select_all")
        ->setSelected(std::ranges::all_of(*users, &tagServerUser::selected));
}

// Acts on the users' selected flags, not on the check boxes, so readMailboxSelection must have run
// after the last change. Clearing isMessageBoxShown also stops refreshFBFriendPhoto from touching
// the rows.
void CBaseLayer::acceptMailbox() {
    isMessageBoxShown = false;
    LCommon& state = gameState();
    // With nobody selected there is no request to send, and the busy indicator stays away.
    if (messageBoxMode == MAILBOX_ASK_FOR_LIVES &&
        std::ranges::any_of(state.requestUserList, &tagServerUser::selected)) {
        showIndicator();
        AppShell::app->sendGiftRequest();
    }
    if (messageBoxMode != MAILBOX_MESSAGES)
        return;

    // acceptSelectedMail works on the state and reports what is left to do here. The three results
    // are independent, so one call can show a notice, send lives and announce received ones.
    const AcceptedMail accepted = acceptSelectedMail(state);
    if (accepted.notice)
        showDialog(*accepted.notice);
    if (accepted.mustSendLives) {
        showIndicator();
        AppShell::app->sendLives();
    }
    if (!accepted.givers.empty()) {
        state.saveState();
        showMessageBox("Received Lives", receivedLivesText(accepted.givers));
    }
    refreshInfo();
}

// The button does the first step still missing: connecting, then fetching the friend list if it is
// empty, then inviting. After a connection or a fetch, this method does not go on to the next step
// by itself.
void CBaseLayer::onMailboxSocialButton() {
    if (!gameState().isFBLoggedIn) {
        FBConnect();
    } else if (gameState().fbFriendList.empty()) {
        AppShell::app->getFbFriendList();
        showIndicator();
    } else {
        AppShell::app->inviteFriendsGetSocial();
    }
}

void CBaseLayer::refreshFBFriendPhoto() {
    if (!isMessageBoxShown || !mailboxDialog)
        return;
    // The children of an empty mailbox are a label and a picture. They hold no avatar of that
    // name, so the lookup finds nothing and they are passed over.
    for (const Ref<Node>& row : mailboxDialog->seek<ScrollView>("listview")->container().getChildren()) {
        if (auto* avatar = row->find<RoundPhoto>("avatar_" + row->getName()))
            avatar->refresh();
    }
}
