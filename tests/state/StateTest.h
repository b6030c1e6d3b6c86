#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "state/StateListener.h"
#include "tests/support/FreshState.h"

#include <gmock/gmock.h>

/// A new player's state, with a record of what it asks of the application.
class StateTest : public testing::Test, StateListener {
protected:
    StateTest() {
        freshGameState();
        LCommon::setListener(this);
    }
    ~StateTest() override { LCommon::setListener(nullptr); }

    static LCommon& state() { return gameState(); }
    static CSaveUtil& store() { return *CSaveUtil::sharedInstance(); }

    /// Saves, quits, and starts again `secondsAway` later.
    static void relaunch(int secondsAway = 0) {
        state().saveState();
        engine::clock::advance(secondsAway);
        freshGameState();
    }

    /// Plays on for some seconds, and tells how many ticks had news for the screen.
    static int tick(int seconds) {
        int news = 0;
        for (int second = 0; second < seconds; ++second) {
            engine::clock::advance(1);
            news += state().checkFreeTimer();
        }
        return news;
    }

    int uploads = 0;
    std::vector<std::string> calls;

private:
    void uploadGameDataTonet() override { ++uploads; }
    void downloadLevelData(int id, const std::string& file, const std::string& name) override {
        calls.push_back(engine::format("download %d %s %s", id, file, name));
    }
    void downloadMushroomLevelData(int id, const std::string& file, const std::string& name,
                                   int hut) override {
        calls.push_back(engine::format("download %d %s %s hut %d", id, file, name, hut));
    }
    void levelDataArrived(bool success) override { calls.push_back(success ? "arrived" : "failed"); }
    void submitAchievement(const std::string&, const std::string& title) override { calls.push_back(title); }
};
