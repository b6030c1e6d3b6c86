#pragma once

#include "engine/ui/Label.h"

#include <functional>
#include <string>

/// The opening of a chest: it rattles and bursts open, the prize flies out, and a label says what it is.
///
/// `pay` is called exactly once: when the show is over, or sooner if the chest leaves the stage because its
/// dialog closes or the screen is left.
struct ChestShow {
    /// Large fills a dialog, like a closed chest of 300 points; Small is one of a row, like one of 165.
    enum class Size { Large, Small };

    static constexpr float SECONDS_UNTIL_PAID = 2.5f;

    /// The closed chest that was tapped. It is hidden, and the open one takes its place in its parent.
    engine::Widget* closedChest = nullptr;
    Size size = Size::Large;

    /// With no picture the chest is empty: it opens, and that is all.
    std::string prizePicture{};
    /// The scale at which the picture leaves the chest, before it grows.
    float prizeScale = 0.3f;
    /// Up to three pictures fly.
    int amount = 1;

    /// Fades out, and in again once `describe` has given it its new text.
    engine::Label* description = nullptr;
    std::function<void()> describe{};
    std::function<void()> pay{};
};

void playChestShow(const ChestShow& show);
