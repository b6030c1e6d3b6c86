/*
 * Fills and animates the dialog at the end of a level, for a win or a loss, and shares the result.
 * showWinPopup() leads: it places the panel, sets the buttons, labels and progress bar, adds the
 * winning or losing figures, then shows the dialog and starts its entrance. The rewards have to be
 * settled beforehand, as they are read here and not worked out. A win passes on to the score
 * count, which lights the stars that are made transparent here.
 */
#include "game/screen/CBubbleGame.h"

#include "app/AppShell.h"
#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "framework/DialogParts.h"
#include "game/screen/GameTags.h"
#include "game/screen/MapProgress.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr int HALF_FADED = 180;
constexpr const char* REWARD_LABELS[] = {"label_live", "label_vip_point", "label_coin_point",
                                         "label_ticket_point"};

std::string portraitOfCharacter() {
    return format("Image/chara/%s_n.png", CHARA_NAME.at(gameState().curChara));
}

float friendsScale() {
    return SC_TYPE ? SC_RATIO * 0.7f : 0.9f;
}

Sprite* addFigure(Node& dialog, std::string_view picture, Vec2 start, float scale) {
    Sprite* figure = dialog.addChild(make<Sprite>(picture));
    figure->setPosition(start);
    figure->setScale(scale);
    return figure;
}

// Hides the marker and puts a sprite into the same parent with its position and scale, so the
// layout still decides where the picture goes.
Sprite* showInPlaceOf(Node& marker, std::string_view picture) {
    marker.setVisible(false);
    return addFigure(*marker.getParent(), picture, marker.getPosition(), marker.getScale());
}

// Grows past the button's own scale, dips below it and settles: a scale of 1.0 goes to 1.2, then
// 0.9, then 1.0. The scale is read at the call, so a button whose pop is still running would take
// a passing size for its own.
void popIn(Node& button, float wait) {
    const float scale = button.getScale();
    button.setOpacity(0);
    button.runAction(sequence(delay(wait), spawn(scaleTo(0.2f, scale + 0.2f), fadeIn(0.2f)),
                              scaleTo(0.2f, scale - 0.1f), scaleTo(0.2f, scale)));
}

/// Starts transparent at `offset` from its place.
void displace(Node& node, Vec2 offset) {
    node.setPosition(node.getPosition() + offset);
    node.setOpacity(0);
}

} // namespace

void CBubbleGame::showWinPopup() {
    character->setLookPos(CCharacter::LOOK_UP);
    bubbleLayer->unschedule(&CBubbleLayer::morLaugh);
    bubbleLayer->morNormal();
    withdraw(*hudPanel->seek("boostPane"));
    // The animal steps in front of the shade, so its double at the launcher goes.
    character->setVisible(false);
    shooterLayer->setVisible(false);

    placeResultPanel(*winDialog->seek("winPaneBG"));
    winDialog->seek("title_win")->setVisible(isGameWon);
    winDialog->seek("title_fail")->setVisible(!isGameWon);
    setUpResultButtons();
    showResultRewards();
    showCharacterProgress();
    if (isGameWon) {
        showWinners();
        startScoreCount();
    } else {
        showTrappedFriends();
    }
    // The contents are placed before this, because animateResultEntrance() takes the positions and
    // scales it finds as the ones to come back to.
    showPopup(winDialog, Popup::Plain, WHITE, 0);
    animateResultEntrance();

    // This waits until the figures are made, because the portrait and the progress bar read
    // curChara and have to show the character that was played. The exchange clears the flag, so
    // the switch is made once.
    if (std::exchange(gameState().tutorialSelBoost2, false))
        gameState().curChara = CHARA_KALI;
    if (rewards->unlockNewChara)
        showDialog(DIALOG_NEW_CHARACTER);
}

void CBubbleGame::placeResultPanel(Node& panel) const {
    panel.setScale(SC_DLG_SCALE);
    // With a bar height of 90 and an SC_RATIO of 1, the panel sits 30 under SC_HEIGHT_HALF.
    panel.setPosition({SC_WIDTH_HALF, SC_HEIGHT_HALF - static_cast<float>(actionBarHeight) * SC_RATIO / 3});
}

// Boss battles and hut levels fall under the default and get no such button. Xmas and Valentine
// show it even after a loss, but setUpResultButtons() then leaves it dull and without an event.
bool CBubbleGame::showsNextButton() const {
    switch (mapMode) {
    case MapMode::Regular:
    case MapMode::Vip:
        return isGameWon && !isLastLevelOfMap(levelIndex);
    case MapMode::Halloween:
        return isGameWon && levelIndex < gameState().nHalloweenValidMaxLevel;
    case MapMode::Xmas:
    case MapMode::Valentine:
        return true;
    default:
        return false;
    }
}

void CBubbleGame::setUpResultButtons() {
    Widget* home = addButtonEvent(winDialog, "btnHome", GameTag::Home);
    Widget* retry = addButtonEvent(winDialog, "btnRetry", GameTag::Retry);
    Widget* next = winDialog->seek("btnNext");
    if (isGameWon)
        addButtonEvent(next, GameTag::Next);
    next->setBright(isGameWon);
    next->setVisible(showsNextButton());
    // Without the third button the other two close up, 70 to either side of the middle.
    if (!next->isVisible()) {
        const float middle = next->getParent()->getContentSize().center().x;
        home->setPositionX(middle - 70);
        retry->setPositionX(middle + 70);
    }
    // That tutorial, which follows the count-up, is then the way out.
    for (Widget* button : {home, retry, next})
        button->setTouchEnabled(!isBossTutorialDue());

    addButtonEvent(winDialog, "btnShareWon", GameTag::Share)->setVisible(isGameWon);
    addButtonEvent(winDialog, "btn_vip_info", Tag::VipOverview);
    winDialog->seek("level_target_frame")->setVisible(false);
    for (int star = 0; star < std::ssize(bubbleLayer->starScores); ++star) {
        Widget* picture = resultStar(star);
        // showCountedScore() fades in the stars that were earned, so this has to run before the
        // count starts.
        picture->setOpacity(0);
        picture->setTag(star);
        if (!isBossBattle())
            picture->onClick([this, star] { onStarClick(star); });
    }
}

// The widgets are named from 1 while stars are counted from 0, so star 0 is imgStar1.
engine::Widget* CBubbleGame::resultStar(int star) const {
    return winDialog->seek(format("imgStar%d", star + 1));
}

void CBubbleGame::showResultRewards() {
    // A win writes this label again in startScoreCount(), so it is a loss that keeps the value set
    // here.
    setLabelText(*winDialog, "labelScore", getDotDigit(getScore()));
    setLabelText(*winDialog, "label_live", format("+%d", rewards->livesWon));
    setLabelText(*winDialog, "label_vip_point", format("+ %d", rewards->vipPointsWon));
    setLabelText(*winDialog, "label_coin_point", format("+ %d", rewards->coinsWon));
    setLabelText(*winDialog, "label_ticket_point", "+0");
}

/// How far it is to the next character; the current one stands in when there is none to wait for.
void CBubbleGame::showCharacterProgress() {
    const LCommon& state = gameState();
    // This is a copy, so putting the current character in its place leaves the table in the state
    // alone.
    tagCharacterInfo goal = state.getNextUnlockCharacter();
    if (goal.id < 0 || rewards->unlockNewChara)
        goal = state.characters.at(state.curChara);
    // A highest level of 30 and a goal of 40 put the bar at 75. A goal level of 0 does not count
    // as ahead while nMaxLevel is 0 or more, which keeps a zero out of the division.
    const bool isAhead = state.nMaxLevel < goal.unlockLevel;
    const float percent = isAhead ? 100.0f * static_cast<float>(state.nMaxLevel) / goal.unlockLevel : 100;
    setLabelText(*winDialog, "lb_txt_max", format("Lvl %d", goal.unlockLevel))
        ->setVisible(goal.unlockLevel > 0);
    setLabelText(*winDialog, "lb_txt_exp", format("%f%%", percent));
    winDialog->seek<LoadingBar>("chara_progress")->setPercent(percent);
    showInPlaceOf(*winDialog->seek("imgCharacter"), goal.name + "_unlocked.png")
        ->setName("Character_Progress");

    const bool hasStarterOnly = state.curChara == CHARA_KALI && state.secTier1Active < 1;
    winDialog->seek("img_banner_tier")->setVisible(!hasStarterOnly);
    addButtonEvent(winDialog, "btn_unlock_tier", Tag::CharacterGuide)->setVisible(hasStarterOnly);
}

void CBubbleGame::showWinners() {
    constexpr float CENTRE_TO_FEET = 150;
    const float heroScale = SC_RATIO * (SC_TYPE ? 0.8f : 0.9f);
    // Without SC_TYPE the height follows the scale, so that a large figure keeps its feet in view.
    // At an SC_RATIO of 1 the scale is 0.9 and 165 wins over 135; at 2 the scale is 1.8 and the
    // height is 270.
    const Vec2 heroPlace = SC_TYPE ? Vec2(270, 160) : Vec2(317, std::max(165.0f, CENTRE_TO_FEET * heroScale));
    // The figure rises from 300 below, passes 100 left and then 30 right of its place, and is at
    // rest after 0.6 seconds. The friends start 0.2 seconds later and settle at 0.7.
    addFigure(*winDialog, portraitOfCharacter(), heroPlace - Vec2(0, 300), heroScale)
        ->runAction(sequence(spawn(moveTo(0.3f, heroPlace - Vec2(100, 0)), scaleTo(0.3f, heroScale + 0.2f)),
                             spawn(moveTo(0.2f, heroPlace + Vec2(30, 0)), scaleTo(0.2f, heroScale + 0.05f)),
                             spawn(moveTo(0.1f, heroPlace), scaleTo(0.1f, heroScale))));

    const Vec2 friendPlace(560, SC_TYPE ? 110 : 100);
    const float friendScale = friendsScale();
    addFigure(*winDialog, WORLDIMG("chara_friend.png"), friendPlace + Vec2(150, -300), friendScale)
        ->runAction(sequence(
            delay(0.2f), spawn(moveTo(0.3f, friendPlace - Vec2(80, 20)), scaleTo(0.3f, friendScale + 0.2f)),
            spawn(moveTo(0.2f, friendPlace), scaleTo(0.2f, friendScale))));
}

void CBubbleGame::showTrappedFriends() {
    const Vec2 place(SC_WIDTH_HALF, 0);
    Sprite* friends = addFigure(*winDialog, format("Image/chara/chara_fail_%d.png", gameState().curWorld),
                                place, friendsScale());
    friends->setName("FailedImageFriend");
    friends->setAnchorPoint({0.5f, 0});
    // The constant place stays unshifted, so the moves below end on it although the figure starts
    // 500 to the left.
    displace(*friends, {-500, 0});
    friends->runAction(sequence(
        delay(0.6f), spawn(moveTo(0.2f, place + Vec2(100, 0)), fadeTo(0.2f, HALF_FADED), scaleTo(0.2f, 0.9f)),
        spawn(moveTo(0.1f, place), fadeIn(0.1f), scaleTo(0.1f, 0.7f))));
    playEffect("Sounds/sfx/bubble_fail.mp3", false);
    // The friends are at rest after 0.9 seconds, so the invitation opens when their entrance is
    // over.
    if (isInviteDue())
        after(1, [this] { showIncentiveInvite(); });
}

void CBubbleGame::animateResultEntrance() {
    dropIn(*winDialog->seek("winPaneBG"));
    Widget* shade = winDialog->seek("shade");
    shade->setOpacity(0);
    shade->runAction(fadeIn(0.3f));

    Widget* title = winDialog->seek(isGameWon ? "title_win" : "title_fail");
    // The moves add up to the offset, 530 - 30 = 500, so the title ends where the layout has it.
    // Changing one of the three numbers calls for changing another.
    displace(*title, {-500, 0});
    title->runAction(sequence(delay(isGameWon ? 0.5f : 0.6f),
                              spawn(moveBy(0.2f, {530, 0}), fadeTo(0.2f, HALF_FADED)),
                              spawn(moveBy(0.1f, {-30, 0}), fadeIn(0.1f))));
    popIn(*winDialog->seek("btnHome"), 0.6f);
    popIn(*winDialog->seek("btnRetry"), 0.8f);
    popIn(*winDialog->seek("btnNext"), 1);
    for (const char* labelName : REWARD_LABELS) {
        Widget* label = winDialog->seek(labelName);
        displace(*label, {0, -50});
        label->runAction(
            sequence(delay(isGameWon ? 2.2f : 0.5f), spawn(moveBy(0.3f, {0, 50}), fadeIn(0.3f))));
    }
}

void CBubbleGame::onStarClick(int star) {
    // One offset from the middle of the panel for each star. The table ends at star 2, so a fourth
    // score would need a fourth entry.
    constexpr Vec2 FROM_CENTRE[] = {{-175, 100}, {5, 150}, {175, 105}};
    Widget* frame = winDialog->seek("level_target_frame");
    frame->setPosition(winDialog->seek("winPaneBG")->getContentSize().center() + FROM_CENTRE[star]);
    frame->setVisible(true);
    setLabelText(*frame, "level_target", format("TARGET : %s", getDotDigit(bubbleLayer->starScores[star])));
}

void CBubbleGame::showWinSocialShare() {
    const WidgetRef dialog = loadLayout("Image/win_share_dlg.json");
    dialog->seek("MainPanel")->setPosition({SC_WIDTH_HALF, SC_HEIGHT_HALF});
    setImage(*dialog, "imgAnimal", portraitOfCharacter());
    setLabelText(*dialog, "lbLevel", getDotDigit(levelIndex + 1));
    setLabelText(*dialog, "lbScore", getDotDigit(getScore()));
    addButtonEvent(dialog, "btnShareFb", GameTag::ShareToFeed);
    addButtonEvent(dialog, "btnShareTw", GameTag::ShareByMessage);
    showPopup(dialog, dialog->seek("btnClose"), Popup::Plain);
}

void CBubbleGame::shareToFeed() {
    const Widget* card = seek("WinImage");
    const auto picture = Director::instance().capture(card->toWorld().bounds({{}, card->getContentSize()}));
    if (picture && !picture->savePng(files::writablePath("TempScreenshot.png")))
        logError("cannot save the picture to share");
    // A player who is not logged in is sent to the login, and this call then shares nothing.
    if (gameState().isFBLoggedIn)
        AppShell::app->shareLevelCompleteToFB(getScore());
    else
        FBConnect();
}
