/*
 * Covers the node tree and everything that runs on its clock: transforms, lifetime, timers, scene
 * changes, actions, armatures and particles. Time moves only when a test calls frame, runFor or
 * update, usually in steps of a tenth of a second, so counts and positions can be worked out
 * exactly. Many tests then run on past the expected end to catch a call that comes twice or too
 * late.
 */
#include "tests/engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using SceneTest = EngineTest;

// Writes its scene events into a list owned by the test. It holds a reference, so the list must
// outlive the scene, including its last onExit.
class Recorder : public Scene {
public:
    Recorder(std::vector<std::string>& events, std::string_view title) : log(events) { setName(title); }

    void onEnter() override { log.push_back(getName() + " enters"); }
    void onEnterTransitionDidFinish() override { log.push_back(getName() + " settles"); }
    void onExit() override { log.push_back(getName() + " leaves"); }

private:
    std::vector<std::string>& log;
};

/// Counts its calls. It stops itself at LIMIT, so that a scheduler that calls it without end fails the test
/// at once rather than hanging it.
class Ticker : public Node {
public:
    static constexpr int LIMIT = 100;

    void tick() {
        if (++ticks == LIMIT)
            unschedule(&Ticker::tick);
    }
    // Asks for itself again from inside its own call, which would loop within one frame if a delay
    // of zero ran at once.
    void tickAgain() {
        if (++ticks < LIMIT)
            scheduleOnce(&Ticker::tickAgain);
    }

    int ticks = 0;
};

TEST_F(SceneTest, ChildrenCountFromTheParentsCornerAndTurnClockwise) {
    Node* parent = scene->addChild(make<Node>());
    parent->setContentSize({20, 10});
    parent->setAnchorPoint(ANCHOR_CENTER);
    parent->setPosition({50, 50});
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = parent->addChild(make<Node>());
    child->setPosition({20, 5});

    // The child is 10 right of the parent's centre. Scaled by 2 that is 20, and a clockwise
    // quarter turn points it down: (50, 50 - 20).
    EXPECT_LT(child->convertToWorldSpace({}).distance({50, 30}), 1e-3);
    EXPECT_LT(child->convertToNodeSpace({50, 30}).length(), 1e-3);
}

TEST_F(SceneTest, ARemovedNodeLivesToTheEndOfTheFrameAndThenReadsNull) {
    const int before = Node::liveCount();
    const Weak<Node> node = scene->addChild(make<Node>());
    node->addChild(make<Node>())->runAction(forever(delay(1)));
    node->removeFromParent();
    // The node has left the tree but is still alive, so code running in the same frame can go on
    // using it.
    EXPECT_TRUE(node);
    frame();
    EXPECT_FALSE(node);
    // The child and its endless action must be gone too, so the count is compared and not just the
    // one pointer.
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(SceneTest, TimersAndActionsWaitForTheStageAndEndWithIt) {
    const auto node = make<Ticker>();
    node->schedule(&Ticker::tick, 0.1f);
    node->runAction(moveBy(1, {10, 0}));
    director.runFor(1);
    EXPECT_EQ(node->ticks, 0);

    scene->addChild(node);
    director.runFor(0.5f);
    node->removeFromParent();
    // Leaving the stage ended the timer and the move. Adding the node back does not revive them:
    // ticks stay at 5 and x at 5, half of the move.
    scene->addChild(node);
    director.runFor(1);
    EXPECT_EQ(node->ticks, 5);
    EXPECT_NEAR(node->getPosition().x, 5, 1e-3);
}

TEST_F(SceneTest, APendingCallIsNeitherDoubledNorRestarted) {
    Ticker* node = scene->addChild(make<Ticker>());
    node->scheduleOnce(&Ticker::tick, 0.3f);
    director.runFor(0.2f);
    // Asked again with 0.1 seconds left. A restarted call would be missing after the next frame,
    // and a doubled one would show as a second tick later.
    node->scheduleOnce(&Ticker::tick, 0.3f);
    frame();
    EXPECT_EQ(node->ticks, 1);
    director.runFor(1);
    EXPECT_EQ(node->ticks, 1);
}

TEST_F(SceneTest, DelayZeroIsTheNextFrameAndAStallIsCapped) {
    Ticker* once = scene->addChild(make<Ticker>());
    Ticker* repeating = scene->addChild(make<Ticker>());
    once->scheduleOnce(&Ticker::tickAgain);
    repeating->schedule(&Ticker::tick, Director::MAX_STEP / 10);
    // A stall of 60 seconds counts as one MAX_STEP, which holds ten of the short intervals. The
    // zero-delay call runs once, and the one it asks for waits for the next frame.
    director.update(60);
    EXPECT_EQ(once->ticks, 1);
    EXPECT_EQ(repeating->ticks, 10);
}

TEST_F(SceneTest, AFadeSwapsScenesHalfwayAndTakesNoInput) {
    std::vector<std::string> log;
    director.runScene(make<Recorder>(log, "old"));
    // Drops the old scene's own arrival, so that only events of the change remain.
    log.clear();
    const auto next = make<Recorder>(log, "new");
    int taps = 0;
    next->addChild(make<Layout>(Size{100, 100}))->onClick([&] { ++taps; });

    director.replaceScene(next, 1);
    director.runFor(0.4f);
    EXPECT_TRUE(log.empty());
    // The fade lasts 1 second and swaps at 0.5, between the checks at 0.4 and 0.7. The tap at 0.7
    // falls within the fade and is lost, and the one at 1.2 counts.
    director.runFor(0.3f);
    EXPECT_THAT(log, ElementsAre("old leaves", "new enters"));
    tap({50, 50});
    director.runFor(0.5f);
    tap({50, 50});
    EXPECT_EQ(log.back(), "new settles");
    EXPECT_EQ(taps, 1);
    // The fixture would reset only after the local log is destroyed, and the leaving scene would
    // then write to it.
    director.reset();
}

TEST_F(SceneTest, SequencesCarryLeftoverTimeAndMovesAddUp) {
    Node* node = scene->addChild(make<Node>());
    int calls = 0;
    // Steps of 0.125 seconds do not line up with frames of 0.1. Four rounds fit into 0.5 seconds
    // only if each passes its leftover time on.
    node->runAction(repeat(sequence(moveBy(0.125f, {5, 0}), call([&] { ++calls; })), 4));
    node->runAction(spawn(jumpBy(0.5f, {0, 8}, 30), rotateTo(0.2f, 350), scaleBy(0.5f, 2), fadeOut(0.3f)));
    director.runFor(0.5f);
    EXPECT_EQ(calls, 4);
    // Both actions move the node at once and their shares add up: 4 * 5 across, and 8 up from the
    // jump.
    EXPECT_LT(node->getPosition().distance({20, 8}), 1e-3);
    // From 0 to 350 the short way is 10 degrees back.
    EXPECT_FLOAT_EQ(node->getRotation(), -10);
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(SceneTest, ActionsMayStopOrRemoveTheirOwnNode) {
    std::vector<std::string> log;
    const auto note = [&](const char* text) { return call([&log, text] { log.emplace_back(text); }); };
    Node* stopped = scene->addChild(make<Node>());
    stopped->runAction(sequence(call([=] { stopped->stopAllActions(); }), note("after the stop")));
    // Steps that take no time still run after removeSelf in the same frame, so "gone" is noted.
    // The delay needs another frame, which the removed node does not get.
    scene->addChild(make<Node>())
        ->runAction(sequence(removeSelf(), note("gone"), delay(0.2f), note("later")));
    // An endless loop of zero-length steps must give control back each frame, or runFor would
    // hang.
    scene->addChild(make<Node>())->runAction(forever(delay(0)));
    director.runFor(1);
    EXPECT_THAT(log, ElementsAre("gone"));
}

TEST_F(SceneTest, ArmaturesReportEachCompletionAndOutliveTheirFile) {
    const std::string path =
        writeFile("a.json", R"({"name": "flag", "parts": [{"name": "pole"}], "movements": [
        {"name": "raise", "duration": 0.3}, {"name": "wave", "duration": 0.2, "loop": true}]})");
    addArmatureFile(path);
    Armature* flag = scene->addChild(make<Armature>("flag"));
    // The armature is already built, so it must keep what it needs after its file is dropped.
    removeArmatureFile(path);
    std::vector<std::string> done;
    flag->setMovementCallback([&](const std::string& movement) { done.push_back(movement); });
    flag->playWithIndex(0);
    director.runFor(1);
    flag->play("wave");
    director.runFor(0.5f);
    // The first movement ends once although a full second passes. The looping one lasts 0.2
    // seconds and so completes twice in 0.5.
    EXPECT_THAT(done, ElementsAre("raise", "wave", "wave"));
}

TEST_F(SceneTest, ABurstOfParticlesRemovesItself) {
    const std::string path = writeFile("p.plist", "<plist><dict><key>burst</key><integer>12</integer>"
                                                  "<key>duration</key><real>0</real></dict></plist>");
    const Weak<ParticleSystem> sparks = scene->addChild(make<ParticleSystem>(path));
    sparks->setRemoveWhenDone(true);
    frame();
    EXPECT_EQ(sparks->particleCount(), 12U);
    director.runFor(1.5f);
    EXPECT_FALSE(sparks);
}

} // namespace
