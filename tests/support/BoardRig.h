/*
 * Plays a `CBubbleLayer` without its game screen, by standing in for the two parties it reports
 * to: the listener that holds the launcher's bubble, and the host. `play` loads a level and waits
 * for rest, then `launch` puts a bubble in the launcher and fires it by touch. The board answers
 * through `procGameEvent`, which records the event and launches on a fire request. Tests then read
 * `events`, `score` and `reports`.
 */
#pragma once

#include "game/board/CBubbleLayer.h"
#include "levelformat/LevelBytes.h"
#include "levelformat/LevelText.h"
#include "state/PlaneGeometry.h"
#include "tests/support/BareApp.h"

#include <map>

/// A board on stage without a game screen: it plays the screen's part and notes what it is told.
class BoardRig : public BoardListener, public Host {
public:
    static constexpr float FRAME = 1.0f / 30;
    static constexpr engine::Size TALL_SCREEN{1080, 1920};
    static constexpr engine::Size SHORT_SCREEN{768, 1024};

    explicit BoardRig(engine::Size screen = TALL_SCREEN) {
        // `shell` is built before this body runs and forgets the old state, so the load starts
        // from a new one. The frame size is set ahead of the screen values, and those ahead of the
        // constants.
        gameState().loadState();
        gameState().isTapToShoot = true;
        gameState().isSoundOn = true;
        engine::Director::instance().setFrameSize(screen);
        shell.app.setScreenValues();
        gameState().initConstValues();
        bridge::setHost(this);
    }
    ~BoardRig() override { bridge::setHost(nullptr); }

    /// Starts a new board with those bytes as the boss battle or as the first level of the current map.
    bool startLevel(const std::vector<std::uint8_t>& bytes) {
        const bool isBossBattle = gameState().mapMode == MapMode::BossBattle;
        // A boss battle reads its level from the slot just past the regular levels, the other
        // modes from index 0 of their own table.
        levelTableOf(gameState().mapMode).store(isBossBattle ? REGULAR_LEVEL_COUNT : 0, "1C", bytes);
        const auto scene = engine::make<engine::Scene>();
        board = scene->addChild(CBubbleLayer::create());
        board->game = this;
        board->setStartPos(launcher());
        board->setNextBubblePos({143, 65});
        engine::Director::instance().runScene(scene);
        // Whatever the board raised while it came on stage is dropped, so that counts begin with
        // `startGame`. The score is not reset.
        events.clear();
        return board->startGame();
    }

    /// Loads a board in text form and begins play.
    void play(std::string_view text, int shots = 20) {
        if (!startLevel(encodeLevel(levelformat::parseLevelText(text))))
            throw std::runtime_error("the level did not load");
        board->initialShots = shots;
        board->continueGame(shots);
        waitUntilStill();
    }

    // At a ratio of 1 the launcher is 45 high; at 1.2 it is 45 + 0.2 * 150 = 75.
    static engine::Vec2 launcher() { return {SC_WIDTH_HALF, 45 + (SC_RATIO - 1) * 150}; }
    static engine::Vec2 aimPoint(float degrees) {
        return getDistPoint(launcher(), engine::toRadians(degrees), 300);
    }
    static void wait(float seconds) { engine::Director::instance().runFor(seconds); }

    void load(const Piece& piece) {
        current = engine::make<CBubble>(piece, board);
        current->setPosition(launcher());
    }

    /// Fires by touch, and returns while the shot still flies.
    void launch(const Piece& piece, float degrees) {
        load(piece);
        engine::Director::instance().touchDown(aimPoint(degrees));
        engine::Director::instance().touchUp(aimPoint(degrees));
    }

    void waitUntilStill() const {
        // Runs frame by frame until no shot flies and the board has stopped. There is no time
        // limit, so the board must be able to come to rest.
        while (board->isShotInFlight() || board->isMoving)
            wait(FRAME);
    }

    // `at` is used because `[]` would add an entry to the map, which a const method cannot do.
    int count(GameEvent event) const { return events.contains(event) ? events.at(event).size() : 0; }

    void initGame() override {}
    void procGameEvent(GameEvent event, int value, float amount) override {
        // The event is noted before the launch, so those that the launch raises come after it. The
        // amount of every event goes into `score`, whatever its kind.
        events[event].push_back(value);
        score += amount;
        if (event == GameEvent::FireRequest)
            board->launchBubble();
    }
    CBubble* getCurrentBubble() const override { return current; }
    // Ownership moves to the caller and the launcher is left empty until the next `load`.
    engine::Ref<CBubble> takeCurrentBubble() override { return std::exchange(current, nullptr); }
    engine::Ref<CBubble> takeWaitingBubble() override { return nullptr; }
    void rollbackCurBubble(BubbleType type, BubbleColor color) override { load({type, color}); }
    bool isSniperActive() const override { return hasSniper; }
    float getMultiplier() const override { return multiplier; }
    void setMultiplier(float value) override { multiplier = value; }
    void receive(Request request, const std::string& text, int) override {
        if (request == Request::LevelShots)
            reports.push_back(text);
    }

    BareApp shell;
    engine::Weak<CBubbleLayer> board;
    engine::Ref<CBubble> current;
    bool hasSniper = false;
    float multiplier = 1;
    float score = 0;
    /// The values that each event was raised with.
    std::map<GameEvent, std::vector<int>> events;
    /// The results that the host was sent.
    std::vector<std::string> reports;
};
