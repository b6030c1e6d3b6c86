/*
 * Takes the application through its start, its trips to the background and back, and its end. The
 * host's launch call only sends requests; the game itself begins in `startGame`, which
 * `scheduleStart` puts off by a short delay. There the saved state is loaded first, because the
 * session count, the first-run check, the screen values and the choice between creating and
 * fetching the user all read it.
 */
#include "app/AppShell.h"

#include "app/AnalyticsProperties.h"
#include "engine/audio/Audio.h"
#include "engine/io/UserDefaults.h"
#include "engine/scene/Director.h"
#include "state/GameState.h"
#include "state/SafeMath.h"

#include <utility>

using namespace engine;

namespace {

constexpr float START_DELAY = 0.1f;
constexpr float FRAME_INTERVAL = 1.0f / 30;
constexpr float TIME_SPENT_INTERVAL = 3;
/// For a host that has not said how large its surface is.
constexpr Size DEFAULT_FRAME_SIZE{414, 736};

AppShell::SceneFactory firstScene;

void drawFirstQuests() {
    g_QuestsList.fill({});
    g_QuestsProcState.fill({});
    gameState().refreshQuests();
    // The first run is already recorded, so nothing would draw these again.
    gameState().saveState();
}

} // namespace

AppShell::AppShell() {
    app = this;
    LCommon::setListener(this);
}

AppShell::~AppShell() {
    // Both callbacks capture `this`, so they must be cancelled before the object is gone.
    Director::instance().scheduler().cancel(&AppShell::startGame);
    Director::instance().scheduler().cancel(&AppShell::updateTimeSpent);
    LCommon::setListener(nullptr);
    app = nullptr;
}

void AppShell::setFirstScene(SceneFactory factory) {
    firstScene = std::move(factory);
}

bool AppShell::applicationDidFinishLaunching() {
    getCoinSet();
    attribution->start(ATTRIBUTION_APP_TOKEN, Attribution::Environment::Production);
    sendMessageToNative(Request::InitialSettings);
    sendMessageToNative(Request::CharacterDetails);
    return true;
}

void AppShell::applicationDidEnterBackground() {
    // The screen is told first and the state is saved near the end, so the save holds whatever the
    // screen or the session event changed.
    if (SceneEventHandler* screen = currentScreen())
        screen->willEnterBackground();
    Director::instance().stopAnimation();
    audio::pauseAll();
    UserDefaults::instance().setInteger(analytics::LAST_SEEN_KEY, getTimeSec());
    UserDefaults::instance().flush();
    sendMixpanelEventSessionEnd("Session end");
    gameState().saveState();
    attribution->pause();
}

void AppShell::applicationWillEnterForeground() {
    Director::instance().startAnimation();
    audio::resumeAll();
    gameState().loadState();
    attribution->resume();
}

void AppShell::scheduleStart() {
    // `exchange` returns the old value, so the first call schedules the start and later ones do
    // nothing.
    if (!std::exchange(isStartScheduled, true))
        Director::instance().scheduler().once(&AppShell::startGame, START_DELAY,
                                              [this](float) { startGame(); });
}

void AppShell::startGame() {
    Director& director = Director::instance();
    // `setScreenValues` divides by the frame's width, so a size must be in place before it runs.
    if (director.getFrameSize().width <= 0 || director.getFrameSize().height <= 0)
        director.setFrameSize(DEFAULT_FRAME_SIZE);
    director.setFrameInterval(FRAME_INTERVAL);

    LCommon& state = gameState();
    state.loadState();
    if (isSoundOffAtStart)
        state.isSoundOn = false;
    addSaturating(state.numberofSession, 1);
    if (state.checkFirstRun()) {
        sendMixpanelEventRegister("Register");
        drawFirstQuests();
    }

    // Must follow `loadState`, since `isRemoveAds` decides whether room is kept for the banner.
    setScreenValues();
    state.initConstValues();
    director.scheduler().every(&AppShell::updateTimeSpent, TIME_SPENT_INTERVAL,
                               [this](float dt) { updateTimeSpent(dt); });

    // Without a factory an empty scene runs, so the director has one in either case.
    const Ref<Scene> scene = firstScene ? firstScene() : make<Scene>();
    sendMixpanelEventChurn("Churn");
    sendNotificationRequest();
    director.runScene(scene);
    deliverHeldPurchases();

    if (state.userId.empty())
        createUser();
    else
        getUserInfo();
}

void AppShell::updateTimeSpent(float dt) {
    gameState().totalTimeSpent += dt;
    gameState().runTimeSpent += dt;
}
