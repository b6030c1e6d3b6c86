#include "tools/drive/GameCommands.h"

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "game/screen/CBubbleGame.h"
#include "game/screen/GameTags.h"
#include "game/screen/MapProgress.h"
#include "state/GameState.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Inspector.h"
#include "tools/drive/autoplay/Autoplayer.h"

using namespace engine;

namespace {

constexpr int BOSS_LEVEL_ID_BASE = 8000;
constexpr int LEVELS_PER_HUT = MUSHROOM_LEVEL_COUNT / HUT_COUNT;

/// Makes the level the current one and asks the host for it.
void requestLevel(AppShell& app, int id) {
    LCommon& state = gameState();
    // Boss ids count up from the base, so 8003 is the boss at index 3, provided the list has at
    // least four.
    if (id >= BOSS_LEVEL_ID_BASE && id - BOSS_LEVEL_ID_BASE < std::ssize(g_BMBossList)) {
        state.mapMode = MapMode::BossBattle;
        state.curBossId = id - BOSS_LEVEL_ID_BASE;
        app.downloadLevelInfo(BOSS_LEVEL_SLOT);
        return;
    }
    for (const MapMode mode : {MapMode::Regular, MapMode::Vip, MapMode::MushroomHut, MapMode::Halloween,
                               MapMode::Xmas, MapMode::Valentine}) {
        const LevelTable table = levelTableOf(mode);
        // The boss slot is refused under its plain id, because a boss battle also needs
        // `curBossId`, which the branch above sets.
        if (!table.hasId(id) || id == BOSS_LEVEL_SLOT)
            continue;
        const int index = id - table.baseId;
        state.mapMode = mode;
        if (mode == MapMode::MushroomHut) {
            // Huts hold equal runs of levels: if there were 20 to a hut, index 45 would be in hut
            // 2. The hut comes from the index, while the current mushroom level is set by id.
            state.curMushroomHut = index / LEVELS_PER_HUT;
            state.setCurMushroomLevel(id);
            app.downloadMushroomLevelData(id, "", "", state.curMushroomHut);
        } else {
            selectLevel(index);
            app.downloadLevelInfo(index);
        }
        return;
    }
    throw CommandError("no level has that id");
}

/// Stands in for the pre-game screen while the host answers.
class LevelLoader : public CBaseLayer {
public:
    // Loading takes two events: arrived level data leads to a request for the level's info, and
    // the shots that follow complete it. Data that arrives with the value 0 is ignored, so
    // `hasLevel` stays false and `fetchLevel` fails when its wait ends.
    void onProcEvent(SceneEvent event, int value, const std::string&) override {
        if (event == SceneEvent::LevelData && value != 0) {
            AppShell::app->getLevelInfo(-1, false);
        } else if (event == SceneEvent::LevelShots) {
            gameState().setLevelAI(value);
            hasLevel = true;
        }
    }

    bool hasLevel = false;
};

/// Taps the button of a tutorial or of the boss's targets, if that is the top popup.
void answerIntroduction(Session& session, const CBubbleGame& game) {
    const Widget* top = game.topPopupWidget();
    const int id = top ? top->getTag() : Popup::Plain;
    const bool isTutorial = id >= TUTORIAL_TAG_BASE && id < GamePopup::ExtraShots;
    if (!isTutorial && id != GamePopup::BossTargets)
        return;
    // The button carries the same tag as its popup, which is how it is found. At most one is
    // tapped per call; `waitUntilReady` calls again for the next popup.
    for (const auto& [widget, point] : inspector::buttons()) {
        if (widget->getTag() == id)
            return session.tapAt(point);
    }
}

Value level(Session& session, Arguments& arguments) {
    fetchLevel(session, arguments.integer());
    // An optional second number seeds the random generator. This happens after the fetch and
    // before the game scene is made, so draws made while loading do not shift the level's
    // sequence.
    if (!arguments.isEmpty())
        seedRandom(arguments.integer());
    enterLevel(session);
    return {};
}

// An empty place is described as type and color None instead of failing, so the queue keeps its
// length.
Value describePiece(const CBubble* bubble) {
    return Value::object({{"type", bubble ? bubble->type : BubbleType::None},
                          {"color", bubble ? bubble->color : BubbleColor::None}});
}

/// What the aim display shows: its dots, the height of the highest, and the rays of the Sniper's band.
Value describeAim(CBubbleLayer& layer) {
    // Visible marks not named "dot" count as rays, and hidden ones are skipped. `top` is in world
    // coordinates and stays 0 when there are no dots.
    int dots = 0;
    int rays = 0;
    float top = 0;
    for (const Ref<Node>& mark : layer.seek<Node>("aimLayer")->getChildren()) {
        if (mark->isVisible() && mark->getName() == "dot") {
            ++dots;
            top = std::max(top, layer.convertToWorldSpace(mark->getPosition()).y);
        } else if (mark->isVisible()) {
            ++rays;
        }
    }
    return Value::object({{"dots", dots}, {"top", top}, {"rays", rays}});
}

Value countColors(const CBubbleLayer& layer) {
    PerColor counts;
    for (const CBubble* bubble : layer.getBubbles())
        ++counts[bubble->color];
    // The count of bubbles without a color comes first, followed by the play colors in the order
    // of `PLAY_COLORS`.
    Value::List byColor = {counts[BubbleColor::None]};
    for (const BubbleColor color : PLAY_COLORS)
        byColor.emplace_back(counts[color]);
    return byColor;
}

Value board(Session&, Arguments&) {
    const CBubbleGame& game = runningGame();
    CBubbleLayer& layer = game.getBoard();
    Value::List queue;
    for (const CBubble* waiting : game.getWaitingBubbles())
        queue.push_back(describePiece(waiting));
    Value::List bubbles;
    for (const Ref<CBubble>& bubble : layer.getBubbles()) {
        // Positions are given in world coordinates, so they already include the scroll of the
        // layer.
        const Vec2 place = layer.convertToWorldSpace(bubble->getPosition());
        bubbles.push_back(Value::object({{"cell", bubble->cellIndex},
                                         {"type", bubble->type},
                                         {"color", bubble->color},
                                         {"bonus", bubble->bonus},
                                         {"x", place.x},
                                         {"y", place.y}}));
    }
    return Value::object({{"state", layer.gameState},
                          {"shots", layer.remainShots},
                          {"score", game.getScore()},
                          {"multiplier", game.getMultiplier()},
                          {"launcher", describePiece(game.getCurrentBubble())},
                          {"queue", std::move(queue)},
                          {"scroll", -layer.getLayerDiff()},
                          {"aim", describeAim(layer)},
                          {"colors", countColors(layer)},
                          {"bubbles", std::move(bubbles)}});
}

// Unlike `ready`, which accepts a finished level, this fails the command when there is nothing
// left to shoot.
void needLoadedLauncher(Session& session) {
    if (!waitUntilReady(session))
        throw CommandError("the level is over");
}

Value load(Session& session, Arguments& arguments) {
    const int type = arguments.integer();
    const int color = arguments.integer();
    // Both numbers are checked before the casts and before any waiting, so a bad command fails
    // without running the game on. Type 0 is refused, but color 0 is allowed.
    if (type < 1 || type > toInt(BubbleType::RandomColor) || color < 0 || color > toInt(BubbleColor::Any))
        throw CommandError("there is no such bubble");
    needLoadedLauncher(session);
    runningGame().getCurrentBubble()->changeTo(static_cast<BubbleType>(type),
                                               static_cast<BubbleColor>(color));
    return {};
}

Value shoot(Session& session, Arguments& arguments) {
    const double degrees = arguments.number();
    needLoadedLauncher(session);
    shootAt(session, degrees);
    return {};
}

Value ready(Session& session, Arguments&) {
    waitUntilReady(session);
    return {};
}

Value playToEnd(Session& session, Arguments&) {
    const PlayResult result = autoplay(session);
    return Value::object({{"won", result.won}, {"shotsUsed", result.shotsUsed}});
}

} // namespace

// Puts the loader on stage before asking for the level, since the answers come as events to a
// screen. The local reference keeps the loader alive while the wait reads `hasLevel`.
void fetchLevel(Session& session, int id) {
    const auto loader = make<LevelLoader>();
    session.settle();
    Director::instance().replaceScene(sceneHolding(loader));
    session.settle();
    if (!gameState().isGameDataLoaded)
        gameState().loadGameDataViaNet();
    requestLevel(session.app(), id);
    if (!session.runUntil([&loader] { return loader->hasLevel; }))
        throw CommandError("the level did not arrive");
}

void enterLevel(Session& session) {
    Director::instance().replaceScene(CBubbleGame::scene());
    session.settle();
    waitUntilReady(session);
}

CBubbleGame& runningGame() {
    // The cast gives null both for another screen and for none, so one test covers the two.
    auto* game = dynamic_cast<CBubbleGame*>(runningScreen());
    if (!game)
        throw CommandError("no level is being played");
    return *game;
}

// True when a bubble can be shot, false when the level has ended; running out of time fails the
// command.
bool waitUntilReady(Session& session) {
    const auto isSettled = [&session] {
        answerIntroduction(session, runningGame());
        // The game is looked up again after the tap, because the tap runs the session on and the
        // screen may have changed.
        const CBubbleGame& game = runningGame();
        return game.isReadyToShoot() || game.getBoard().gameState == BoardState::Ended;
    };
    if (!session.runUntil(isSettled))
        throw CommandError("the launcher did not get ready");
    return runningGame().isReadyToShoot();
}

// Touches down and up at one point, measured from the launcher: at 0 degrees the finger is 160 to
// its right. An empty launcher within 0.2 seconds proves that the shot was taken, so the caller
// must make sure that it is loaded first.
void shootAt(Session& session, double degrees) {
    // Far enough for a fine aim, and short of the buttons in the corners.
    constexpr float REACH = 160;
    constexpr double WIND_UP_SECONDS = 0.2;
    const CBubbleGame& game = runningGame();
    const Vec2 launcher = game.convertToWorldSpace(game.getStartPos());
    const Vec2 finger = launcher + Vec2(REACH, 0).rotated(toRadians(static_cast<float>(degrees)));
    Director::instance().touchDown(finger);
    Director::instance().touchUp(finger);
    if (!session.runUntil([&game] { return !game.getCurrentBubble(); }, WIND_UP_SECONDS))
        throw CommandError("the shot was refused");
}

void addGameCommands(CommandTable& table) {
    // `insert` leaves an existing entry alone, so a name that is already in the table keeps its
    // command.
    table.insert({{"level", level},
                  {"board", board},
                  {"load", load},
                  {"shoot", shoot},
                  {"ready", ready},
                  {"autoplay", playToEnd}});
}
