/*
 * Shows the tutorials in two forms: a text overlay laid over the screen, and popups described by
 * the rows of tuto_popup_info_list. A popup is built from its row as a spotlight, an optional
 * panel and an optional hand, and is then pushed with the row's tag, which serves both as its
 * answer and as its popup id. Once it is up, its progress goes to the analytics.
 */
#include "app/AppShell.h"
#include "engine/core/Format.h"
#include "engine/ui/ImageView.h"
#include "framework/CBaseLayer.h"
#include "framework/CTutoLayer.h"
#include "framework/DialogParts.h"
#include "state/GameState.h"
#include "state/LocalizeLang.h"

using namespace engine;

namespace {

constexpr int Z_OVERLAY = 100;
constexpr int POPUP_DARKNESS = 140;
/// The middle of the well on the panels that have one.
constexpr Vec2 ILLUSTRATION_PLACE{455, 585};

/// The step that each tutorial reports to the analytics, by id; 0 for none.
constexpr std::array TUTORIAL_STEPS{0, 1, 0, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

std::string tutorialPicture(const std::string& name) {
    return name.empty() ? name : engine::format("Image/tutorial/%s.png", name);
}

// A row tagged with the bare TUTORIAL_TAG_BASE gets no next button even if it has a panel, and so
// has to be answered by a tap anywhere.
bool hasButton(const tagTUTORIAL_POPUP_INFO& row) {
    return row.tag != TUTORIAL_TAG_BASE && !row.popupImage.empty();
}

// The last condition keeps a popup without a button from being impossible to answer. The ids named
// here take any tap even when their panel does have a button.
bool isAnsweredByAnyTap(Tutorial id, const tagTUTORIAL_POPUP_INFO& row) {
    return id <= Tutorial::FirstStep || id == Tutorial::PointAtPlay || id == Tutorial::PointAtHut ||
           id == Tutorial::PointAtBronzeHut || id == Tutorial::PointAtChest || !hasButton(row);
}

void addPanel(CBaseLayer& screen, Node& popup, Tutorial id, const tagTUTORIAL_POPUP_INFO& row) {
    ImageView* panel = popup.addChild(make<ImageView>(tutorialPicture(row.popupImage)));
    centerPanel(*panel);
    if (!row.textKey.empty()) {
        addPanelText(*panel, LocalizeLang::sharedInstance()->getLocaleLangByKey(row.textKey), row.fontSize,
                     {row.textX, row.textY, row.textWidth, row.textHeight});
    }
    if (!row.illustration.empty()) {
        panel->addChild(make<ImageView>(tutorialPicture("lessons/" + row.illustration)))
            ->setPosition(ILLUSTRATION_PLACE);
    }
    const Vec2 buttonOffset{row.buttonX, row.buttonY};
    // The rating panel is the one with two answers: the rate button sends the row's tag, the other
    // sends Tag::Close.
    if (id == Tutorial::RateApp) {
        screen.addButtonEvent(addPanelButton(*panel, "btnRate", "Image/tutorial/btn_rate", buttonOffset),
                              row.tag);
        screen.addButtonEvent(addPanelButton(*panel, "btnClose", "Image/tutorial/btn_close", {240, 400}),
                              Tag::Close);
    } else if (hasButton(row)) {
        screen.addButtonEvent(
            addPanelButton(*panel, "btnTutorialNext", "Image/tutorial/btn_next", buttonOffset), row.tag);
    }
}

void reportProgress(Tutorial id) {
    if (id == Tutorial::RateApp)
        AppShell::app->completeTutorialEvent();
    // Ids beyond the table report no step: ChooseAvatar, id 3, gives 2, while Rainbow, id 19, lies
    // past the last entry and gives 0.
    const int step = toIndex(id) < std::ssize(TUTORIAL_STEPS) ? TUTORIAL_STEPS[toIndex(id)] : 0;
    if (step != 0) {
        // Stored before the event is sent, because the call itself passes only a name and no step.
        gameState().tutorialStep = step;
        AppShell::app->sendMixpanelEventTutorial("Tutorial");
    }
}

} // namespace

// Marks the screen inactive and closes popups from the top down until closeTopPopup returns false.
void CBaseLayer::beforeShowTutorial() {
    isScreenActive = false;
    while (closeTopPopup()) {
    }
}

void CBaseLayer::showTutorial(const std::string& textKey, Vec2 point, int boxKind) {
    beforeShowTutorial();
    showTutorialOverlay(textKey, point, boxKind, false);
}

// Unlike the overload that takes a text key, this leaves open popups and isScreenActive as they
// are, and asks for the big form of the overlay.
void CBaseLayer::showTutorial1(const std::string& textKey, Vec2 point, int boxKind) {
    showTutorialOverlay(textKey, point, boxKind, true);
}

void CBaseLayer::showTutorialOverlay(const std::string& textKey, Vec2 point, int boxKind, bool big) {
    CTutoLayer* overlay = addChild(make<CTutoLayer>(), Z_OVERLAY);
    overlay->setCallback([this] { tutorialTapped(); });
    overlay->showTutorial(textKey, point, boxKind, big);
}

void CBaseLayer::showTutorial(Tutorial id, Vec2 focus, Vec2 hand, bool flipHand, float focusScale) {
    const tagTUTORIAL_POPUP_INFO& row = tuto_popup_info_list.at(toIndex(id));
    const Ref<Layout> popup = makeScreenLayout();
    // A zero coordinate means the middle of the screen on that axis alone: a focus of {0, 300} is
    // centred across and stays at height 300.
    const Vec2 spot{focus.x == 0 ? SC_WIDTH_HALF : focus.x, focus.y == 0 ? SC_HEIGHT_HALF : focus.y};
    addSpotlight(*popup, tutorialPicture(row.focusImage), spot, focusScale * SC_BG_SCALE, POPUP_DARKNESS);
    if (!row.popupImage.empty())
        addPanel(*this, *popup, id, row);
    // A hand at the origin stands for no hand.
    if (hand != Vec2{})
        addPointingHand(*popup, hand, flipHand);
    showPopupForTutorial(popup, isAnsweredByAnyTap(id, row), row.tag);
    reportProgress(id);
}

void CBaseLayer::showPopupForTutorial(const WidgetRef& content, bool tapAnywhere, int popupTag) {
    const Ref<Layout> holder = makeScreenLayout();
    holder->setName("tutorialPopup");
    // The holder is a screen-sized layout, so making it a button lets a tap anywhere give the same
    // answer as the popup's own button.
    if (tapAnywhere)
        addButtonEvent(holder, popupTag);
    pushPopup(holder, content, popupTag);
}

void CBaseLayer::showRatePopup() {
    LCommon& state = gameState();
    // The count rises only when the popup is really shown, so an unlucky draw does not use up one
    // of the allowed showings.
    if (getRandRange(0, 2) == 0 && state.ratePopupShownCount < state.ratePopupMaxCount) {
        showTutorial(Tutorial::RateApp);
        ++state.ratePopupShownCount;
    }
}
