/*
 * Puts a layer on stage for each test and offers short ways to read its labels and press its
 * buttons.
 */
#pragma once

#include "engine/ui/Label.h"
#include "framework/CBaseLayer.h"
#include "tests/app/AppTest.h"

/// A new player's state with a `Screen` on stage.
template <class Screen = CBaseLayer>
class ScreenTest : public AppTest {
protected:
    ScreenTest() {
        engine::Director::instance().runScene(sceneHolding(layer));
        // Drops the requests made while the screen was starting, so tests see only their own.
        sent.clear();
    }

    std::string textOf(std::string_view label) {
        return layer->template seek<engine::Label>(label)->getString();
    }

    void press(std::string_view button) {
        // Skips the hit test, so even a covered button can be pressed.
        layer->onButtonEvent(*layer->seek(button), engine::TouchEvent::Ended);
        runFor(0.1f);
    }

    // Made before the constructor's body runs, which already puts it on stage.
    engine::Ref<Screen> layer = engine::make<Screen>();
};
