/*
 * Keeps the screen's popups as a stack with the newest at the front, and runs the busy indicator
 * as one of them. Each popup's content sits in a holder whose tag is the popup's id and whose name
 * is the content's. Closing takes the holder off the stack and the stage and then reports the id
 * to onPopupClosed, which clears the screen's pointer to that dialog or opens what comes next. The
 * indicator's calls record a wish, which applyIndicator compares with the stack.
 */
#include "app/AppShell.h"
#include "engine/ui/MessageBox.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "state/LCommon.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int Z_POPUP = 10;
constexpr int CONTENT_TAG = 2000;
constexpr std::string_view BUSY_POPUP_NAME = "loading_view";
constexpr float INDICATOR_DELAY = 0.01f;
/// How long the busy indicator waits for the host before it lets the player go on.
constexpr float HOST_PATIENCE_SECONDS = 15;

} // namespace

void CBaseLayer::showPopup(const WidgetRef& content, int popupId, Color tint, int tintOpacity) {
    const Ref<Layout> holder = makeScreenLayout();
    holder->setName(content->getName());
    // Only the lowest popup tints the screen, so that stacked popups do not darken it further.
    // This has to be asked before the new holder is pushed.
    if (popupStack.empty())
        holder->setBackground(tint, tintOpacity);
    pushPopup(holder, content, popupId);
}

void CBaseLayer::showPopup(const WidgetRef& content, Widget* closeButton, int popupId, Color tint,
                           int tintOpacity) {
    if (closeButton)
        addButtonEvent(closeButton, Tag::Close);
    showPopup(content, popupId, tint, tintOpacity);
}

void CBaseLayer::pushPopup(const WidgetRef& holder, const WidgetRef& content, int popupId) {
    holder->setTouchEnabled(true);
    holder->setTag(popupId);
    holder->addChild(content)->setTag(CONTENT_TAG);
    popupLayer->addChild(holder, Z_POPUP);
    popupStack.push_front(holder);
}

bool CBaseLayer::closeTopPopup() {
    if (popupStack.empty())
        return false;
    closePopup(popupStack.front());
    return true;
}

// The holder is taken by value on purpose. Callers pass an element of popupStack itself, and this
// copy keeps the widget alive once the element is erased, so that its name and tag can still be
// read.
void CBaseLayer::closePopup(WidgetRef holder) {
    std::erase_if(popupStack, [&](const WidgetRef& open) { return open.get() == holder.get(); });
    holder->removeFromParent();
    if (holder->getName() == BUSY_POPUP_NAME)
        indicatorLayer->setVisible(false);
    // Told last, when the popup is off the stack, because the handler may open another one.
    onPopupClosed(holder->getTag());
}

Widget* CBaseLayer::topPopupWidget() const {
    return popupStack.empty() ? nullptr : popupStack.front().get();
}

std::vector<int> CBaseLayer::popupIds() const {
    std::vector<int> ids;
    // The ids run from the topmost popup down.
    for (const WidgetRef& holder : popupStack)
        ids.push_back(holder->getTag());
    return ids;
}

void CBaseLayer::onPopupClosed(int popupId) {
    const LCommon& state = gameState();
    switch (popupId) {
    case Popup::SpinShop:
    case Popup::CoinShop:
        AppShell::app->sendFuseEvent("Purchase Aborted");
        break;
    // The dialog pointers are cleared in these cases because their popup has just left the stage.
    case Popup::PowerupShop:
        powerupShopDialog = nullptr;
        break;
    case Popup::Quests:
        questDialog = nullptr;
        refreshQuestsNotif();
        break;
    case Popup::MagicChest:
        if (state.isSaleRunning && state.curSaleOffer.showMagicChest)
            showSalesDialog();
        magicChestDialog = nullptr;
        chestPrizeItem = nullptr;
        break;
    case Popup::LivesShop:
        livesShopDialog = nullptr;
        showIncentiveInvite();
        break;
    case Popup::TicketsShop:
        ticketsShopDialog = nullptr;
        break;
    case Popup::SpinResult:
        if (state.isSaleRunning && state.curSaleOffer.showDailySpin)
            showSalesDialog();
        break;
    case Popup::LevelGate:
        unlockLevelDialog = nullptr;
        break;
    case Popup::CharacterGuide:
        charaGuideDialog = nullptr;
        break;
    default:
        break;
    }
}

void CBaseLayer::showIndicator() {
    isIndicatorWanted = true;
    scheduleOnce(&CBaseLayer::applyIndicator, INDICATOR_DELAY);
    // Each call starts the host's time afresh: asked again after 10 s, the indicator stays for up
    // to 15 s more.
    unschedule(&CBaseLayer::giveUpWaiting);
    scheduleOnce(&CBaseLayer::giveUpWaiting, HOST_PATIENCE_SECONDS);
}

void CBaseLayer::hideIndicator() {
    isIndicatorWanted = false;
    scheduleOnce(&CBaseLayer::applyIndicator, INDICATOR_DELAY);
    unschedule(&CBaseLayer::giveUpWaiting);
}

// Takes the indicator down at once, without the short delay of hideIndicator.
void CBaseLayer::hideIndicatorProc() {
    isIndicatorWanted = false;
    applyIndicator();
    unschedule(&CBaseLayer::giveUpWaiting);
}

// A phone that has lost its connection may never answer; the indicator must not cover the way back for good.
void CBaseLayer::giveUpWaiting() {
    // The indicator goes first, so that whatever onHostSilent does finds it gone from the stack.
    hideIndicatorProc();
    onHostSilent();
}

void CBaseLayer::showGameDataWarning() {
    showMessageBox("Warning", "Cannot load game data!\n Please check Internet connection.");
}

// The latest wish holds, so that a quick answer cannot overtake the popup that waits for it.
void CBaseLayer::applyIndicator() {
    // The busy popup is looked for in the whole stack, as others may have opened above it. If it
    // is wanted and withdrawn before the delay is over, neither branch is taken and nothing
    // flashes up.
    const auto busy = std::ranges::find(popupStack, BUSY_POPUP_NAME, &Widget::getName);
    const bool shown = busy != popupStack.end();
    if (shown && !isIndicatorWanted) {
        closePopup(*busy);
    } else if (!shown && isIndicatorWanted) {
        const auto view = make<Widget>();
        // showPopup copies this name to the holder, and by that name the search above and
        // closePopup recognise the busy popup.
        view->setName(BUSY_POPUP_NAME);
        showPopup(view, Popup::Plain);
        indicatorLayer->setVisible(true);
    }
}
