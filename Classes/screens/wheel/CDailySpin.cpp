/*
 * Runs one visit to the prize wheel, as the daily or the ticket wheel depending on the screen the
 * player came from. Pulling the lever far enough draws the prize and starts the reel, letting go
 * releases it, and a scheduled update moves the cells until the reel stops. Only then is the prize
 * paid, the state saved and the result shown. The reel's state guards the whole path: while it is
 * not idle, the lever cannot be grabbed and no second spin can start.
 */
#include "screens/wheel/CDailySpin.h"

#include "app/AppShell.h"
#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "screens/ScreenParts.h"
#include "screens/wheel/Lever.h"
#include "screens/wheel/PrizeShelf.h"
#include "state/GameState.h"

#include <optional>

using namespace engine;

namespace {

constexpr float SHORT_SCREEN_SCALE = 0.8f;
constexpr float SHORT_SCREEN_DROP = 40;
constexpr float BUTTONS_BELOW_BAR = 80;
constexpr Vec2 HINT_FROM_BALL{2, 37};

// A level's pre-game screen counts as the ticket wheel only in the mushroom hut's map mode; from
// other maps the same screen leads to the daily wheel.
SpinType spinTypeOfVisit() {
    const bool isBeforeHutLevel =
        DailySpin_PreviousScreen == SCENE_PRE_GAME && gameState().mapMode == MapMode::MushroomHut;
    return DailySpin_PreviousScreen == SCENE_HUT || isBeforeHutLevel ? SPIN_TICKET : SPIN_DAILY;
}

std::vector<int> prizesOf(const std::vector<TSpinItem>& items) {
    std::vector<int> prizes;
    for (const TSpinItem& item : items)
        prizes.push_back(item.id);
    return prizes;
}

// Gives nothing for a screen that is not listed, and onBack then stays on the wheel.
std::optional<ScreenId> screenToReturnTo() {
    switch (DailySpin_PreviousScreen) {
    case SCENE_CHARACTER_SELECTION:
        return ScreenId::CharacterSelection;
    case SCENE_REGULAR_MAP:
        return ScreenId::RegularMap;
    case SCENE_PRE_GAME:
        return ScreenId::PreGame;
    case SCENE_VIP_MAP:
        return ScreenId::VipMap;
    case SCENE_HALLOWEEN_MAP:
        return ScreenId::HalloweenMap;
    case SCENE_XMAS_MAP:
        return ScreenId::XmasMap;
    case SCENE_VALENTINE_MAP:
        return ScreenId::ValentineMap;
    case SCENE_HUT:
        return ScreenId::Hut;
    default:
        return std::nullopt;
    }
}

// Boost prizes are numbered from PRIZE_BOOST_BASE, so base + 3 shows boost_3.png. The two royal
// bonuses are amounts of hours and get an "h" after the number.
PrizeShown dailyPrizeShown(int prize, int amount) {
    if (prize > PRIZE_BOOST_BASE)
        return {format("Image/boosts/boost_%d.png", prize - PRIZE_BOOST_BASE), amount, ""};
    const bool isHours = prize == PRIZE_QUEEN_KALI || prize == PRIZE_KING_JACK;
    return {ITEM_IMAGES.at(prize), amount, isHours ? "h" : ""};
}

} // namespace

Ref<Scene> CDailySpin::scene() {
    return sceneHolding(make<CDailySpin>());
}

// The members are built in the order in which the class declares them, and each needs the one
// before: the wheel type picks the items, and the items give the reel its prizes. Reordering the
// declarations would read members that are not yet built.
CDailySpin::CDailySpin()
    : SpinType_Daily_Ticket(spinTypeOfVisit()), items(spinItemsOf(gameState(), SpinType_Daily_Ticket)),
      reel(prizesOf(items)), layout(addScreenLayout(*rootLayer, "Image/daily_spin_new.json")) {
    setSceneID(SCENE_WHEEL);
}

void CDailySpin::onEnter() {
    CBaseLayer::onEnter();
    // Has to come before the tutorial, which looks up the ball by the name that addLever gives it.
    initUI();
    AppShell::app->sendFuseEvent("Come to spend wheel daily");

    LCommon& state = gameState();
    if (!state.isPassSpinTuto) {
        showTutorial("Drag down the spin.", centerOn(*this, *layout->seek("imgSpinBall")) + HINT_FROM_BALL,
                     1);
        state.isPassSpinTuto = true;
        state.saveState();
    }
}

bool CDailySpin::onProcAfterClose(int buttonTag, int actionTag) {
    if (CBaseLayer::onProcAfterClose(buttonTag, actionTag))
        return true;
    // During the hut tutorial, closing a popup once a spin result has been shown takes the player
    // back to the previous screen.
    if (buttonTag == Tag::Close && gameState().isHutTutoPending && isOnResultPopup)
        onBack();
    return false;
}

void CDailySpin::refreshInfo() {
    CBaseLayer::refreshInfo();
    setLabelNumber(*layout, "labelSpinCount", spinsLeft(gameState(), SpinType_Daily_Ticket));
    showNoEnoughSpin();
}

void CDailySpin::onTimer() {
    const LCommon& state = gameState();
    setLabelText(*layout, "lblFreeSpinTime",
                 getTimeStr(SpinType_Daily_Ticket == SPIN_TICKET ? state.ticketSpinRefillSecLeft
                                                                 : state.spinRefillSecLeft));
}

void CDailySpin::showNoEnoughSpin() {
    layout->seek("FreeSpinTimer")->setVisible(spinsLeft(gameState(), SpinType_Daily_Ticket) < 1);
}

void CDailySpin::initUI() {
    if (SC_TYPE) {
        Widget* panel = layout->seek("MainPanel");
        panel->setScale(SHORT_SCREEN_SCALE);
        panel->setPositionY(SC_HEIGHT_HALF - SHORT_SCREEN_DROP);
    }
    if (SpinType_Daily_Ticket == SPIN_TICKET) {
        setImage(*layout, "imageBG", "Image/mushroom/bg_mushroom.png");
        setImage(*layout, "imgSpinTitle", "Image/mushroom/img_mushroom_title.png");
    }
    for (const char* belowBar : {"btnBack", "FreeSpinTimer"})
        layout->seek(belowBar)->setPositionY(SC_HEIGHT - static_cast<float>(actionBarHeight) -
                                             BUTTONS_BELOW_BAR);
    layout->seek("btnBack")->onClick([this] { onBack(); });
    layout->seek("btnBuySpin")->onClick([this] { onBuySpin(); });

    addLever();
    createActionBar();
    prepareSpin();
    setupPrizeList(*layout->seek<ScrollView>("prizeList"), SpinType_Daily_Ticket);
    // Fills in the refill time at once, so that the label does not wait for the next timer call.
    onTimer();
}

void CDailySpin::addLever() {
    const char* ball =
        SpinType_Daily_Ticket == SPIN_TICKET ? "Image/spin/spin_ball1.png" : "Image/spin/spin_ball.png";
    Lever* lever = layout->seek("leverTop")->addChild(make<Lever>(ball));
    lever->setName("imgSpinBall");
    // Refusing the touch while the reel is busy keeps a running spin from being pulled again.
    lever->canGrab = [this] { return reel.getState() == SpinReel::State::Idle; };
    lever->onPulled = [this] { startSpin(); };
    lever->onReleased = [this] { onLeverReleased(); };
}

// Adds one cell for each item, in the order of the items. The reel was built from the same list,
// so placePrizes can match cells and nodes by index alone.
void CDailySpin::prepareSpin() {
    Widget* window = layout->seek("spinWindow");
    for (const TSpinItem& item : items) {
        Widget* cell = window->addChild(loadLayout("Image/spin_new/spin_cell.json"));
        cell->setTag(item.id);
        setImage(*cell, "imgPrize", item.picture);
        setLabelText(*cell, "lblName", item.name);
        setLabelText(*cell, "lblAction", item.action);
        prizeNodes.push_back(cell);
    }
    placePrizes();
}

void CDailySpin::placePrizes() {
    for (std::size_t index = 0; index < prizeNodes.size(); ++index)
        prizeNodes[index]->setPositionX(reel.getCells()[index].x);
}

// The lever calls this for every move beyond the starting pull, so the idle check lets only the
// first one start a spin. Nothing is deducted yet; that happens in procResult.
void CDailySpin::startSpin() {
    LCommon& state = gameState();
    if (reel.getState() != SpinReel::State::Idle || spinsLeft(state, SpinType_Daily_Ticket) < 1)
        return;
    // The prize is settled here, before the strip moves; the reel only has to come to rest on it.
    reel.start(getTargetItemByProbability(state, SpinType_Daily_Ticket));
    schedule(&CDailySpin::updateSpin, SpinReel::TICK_SECONDS);

    const int now = getTimeSec();
    const std::int64_t sinceLastSpin = std::int64_t{now} - state.lastFreeSpinRewardSec;
    // Rounds up to whole days: a gap of one second or of exactly one day gives 1, and a day and a
    // half gives 2. The gap is taken before the stored time is overwritten below.
    state.daysCollectDailySpin = static_cast<int>((sinceLastSpin + ONEDAY - 1) / ONEDAY);
    state.lastFreeSpinRewardSec = now;
}

void CDailySpin::onLeverReleased() {
    // Without spins the pull has left the reel idle, and the release offers spins for sale. During
    // the last spin the count is still 1 and the reel is not idle, so that spin goes on to be
    // released.
    if (reel.getState() == SpinReel::State::Idle && spinsLeft(gameState(), SpinType_Daily_Ticket) < 1)
        return onBuySpin();
    reel.release();
    playEffect("Sounds/sfx/spin_start.mp3", SCREEN_EFFECT_VOLUME);
}

void CDailySpin::updateSpin() {
    // Ends the updates before the reel can stop, so a spin is not paid on a screen that is
    // closing.
    if (isLeaving())
        return unschedule(&CDailySpin::updateSpin);
    const bool hasStopped = reel.tick();
    placePrizes();
    if (!hasStopped)
        return;
    playEffect("Sounds/sfx/spin_stop.mp3", SCREEN_EFFECT_VOLUME);
    // procResult supplies the amount, so the prize is paid and saved before the popup opens.
    showResultPopup(reel.getPrize(), procResult());
}

int CDailySpin::procResult() {
    // Unscheduled first, so that no further update can pay the same spin again.
    unschedule(&CDailySpin::updateSpin);
    const int prize = reel.getPrize();
    const int amount = paySpin(gameState(), SpinType_Daily_Ticket, prize);
    // On the ticket wheel the prize is a row number and not an item id, so the name of the tickets
    // is looked up instead.
    sendItemsWonEvent("Daily spins",
                      ITEM_NAMES.at(SpinType_Daily_Ticket == SPIN_TICKET ? PRIZE_TICKETS : prize), amount);
    gameState().saveState();
    refreshInfo();
    onTimer();
    return amount;
}

void CDailySpin::showResultPopup(int prize, int amount) {
    // Ticket prizes are numbered by their position, so they can index the items directly; daily
    // prizes cannot, and are looked up by id.
    const WidgetRef popup =
        makePrizePopup(SpinType_Daily_Ticket == SPIN_TICKET ? PrizeShown{items.at(prize).picture, amount, ""}
                                                            : dailyPrizeShown(prize, amount));
    isOnResultPopup = true;
    showPopup(popup, popup->seek("btnClose"), Popup::SpinResult);
    playEffect("Sounds/sfx/achieve_ding.mp3", SCREEN_EFFECT_VOLUME);
}

void CDailySpin::onBuySpin() {
    showBuySpin(SpinType_Daily_Ticket);
}

void CDailySpin::onBack() {
    if (const std::optional<ScreenId> previous = screenToReturnTo())
        changeScreen(*previous);
}
