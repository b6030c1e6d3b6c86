/*
 * Runs the application shell in a test with a `RecordingScreen` on stage, which keeps screen
 * events and store results as plain values to compare. The scene comes up either through the
 * function given to `AppShell` or through `showScreen`; both use `makeScene`, which points
 * `screen` at the newest one. The game state, the first scene and the director outlive a
 * `BareApp`, so the constructor clears the first of these and the destructor the other two.
 */
#pragma once

#include "app/AppShell.h"
#include "app/Host.h"
#include "app/LStoreManager.h"
#include "engine/scene/Director.h"
#include "tests/support/FreshState.h"

#include <ostream>

/// A request to the host, or an event for a screen.
template <class Id>
struct Recorded {
    Id id;
    std::string text = "";
    int value = 0;

    bool operator==(const Recorded&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Recorded& recorded) {
        return out << static_cast<int>(recorded.id) << " \"" << recorded.text << "\" " << recorded.value;
    }
};
using Sent = Recorded<Request>;
using Raised = Recorded<SceneEvent>;

/// A screen that only notes what it is told.
class RecordingScreen : public engine::Layer, public SceneEventHandler, public LPurchaseDelegate {
public:
    RecordingScreen() { LStoreManager::sharedInstance()->setDelegate(this); }

    void onProcEvent(SceneEvent event, int value, const std::string& text) override {
        // The record's order is id, text, value, which differs from the order of the parameters.
        events.push_back({event, text, value});
    }
    void purchaseSuccessed(const std::string& id) override { storeResults.push_back("bought " + id); }
    void purchaseFailed(const std::string& id, const std::string& message) override {
        storeResults.push_back("failed " + id + ":" + message);
    }
    void purchaseCancel(const std::string& id, const std::string& message) override {
        storeResults.push_back("cancelled " + id + ":" + message);
    }
    void restoreSuccessed(const std::vector<std::string>& ids) override {
        // Only the first id is noted, and `at` throws if the list is empty, so a restore without
        // purchases must not end up here.
        storeResults.push_back("restored " + ids.at(0));
    }
    void restoreFailed(const std::string& message) override {
        storeResults.push_back("not restored " + message);
    }

    std::vector<Raised> events;
    std::vector<std::string> storeResults;
};

/// The application as a new process finds it, with a recording screen in place of the game's screens.
class BareApp {
public:
    BareApp() {
        forgetGameState();
        AppShell::setFirstScene([this] { return makeScene(); });
    }
    ~BareApp() {
        // The function set in the constructor captures `this`, so it must be dropped before the
        // object is gone.
        AppShell::setFirstScene({});
        engine::Director::instance().reset();
        engine::Director::instance().startAnimation();
    }

    /// Puts a screen on stage without launching.
    void showScreen() { engine::Director::instance().runScene(makeScene()); }
    static void runFor(float seconds) { engine::Director::instance().runFor(seconds); }

    AppShell app;
    engine::Weak<RecordingScreen> screen;

private:
    engine::Ref<engine::Scene> makeScene() {
        auto scene = engine::make<engine::Scene>();
        scene->addChild(engine::make<engine::Node>());
        screen = scene->addChild(engine::make<RecordingScreen>());
        return scene;
    }
};
