#pragma once

#include "tests/support/BareApp.h"

#include <gmock/gmock.h>
#include <utility>

using testing::ElementsAre;
using testing::IsEmpty;

/// The application before its launch, with a host that records the requests and answers none.
class LaunchTest : public testing::Test, public BareApp, public Host {
protected:
    LaunchTest() { bridge::setHost(this); }
    ~LaunchTest() override { bridge::setHost(nullptr); }

    void receive(Request request, const std::string& text, int value) override {
        sent.push_back({request, text, value});
    }

    /// The requests since the last call.
    std::vector<Sent> takeSent() { return std::exchange(sent, {}); }

    std::vector<int> takeSentIds() {
        std::vector<int> ids;
        for (const Sent& request : takeSent())
            ids.push_back(static_cast<int>(request.id));
        return ids;
    }

    std::vector<Sent> sent;
};

/// The same with a new player's state loaded and a screen on stage.
class AppTest : public LaunchTest {
protected:
    AppTest() {
        state.loadState();
        showScreen();
        sent.clear();
    }

    std::vector<Raised> takeEvents() { return std::exchange(screen->events, {}); }

    LCommon& state = gameState();
};
