#pragma once

#include "game/board/BubbleKinds.h"
#include "game/board/FlightPath.h"

#include <optional>

class CBubbleLayer;

/// The y, on the board, above which bubbles are hidden.
float screenTopOf(const CBubbleLayer& board);

/// A bubble on the screen. Links are indexes into `Sight::bubbles`.
struct SeenBubble {
    engine::Vec2 position;
    BubbleType type = BubbleType::None;
    BubbleColor color = BubbleColor::None;
    /// It hangs on by itself, or from something above the screen's top.
    bool holds = false;
    /// A sleeping friend that one more hit will not yet free.
    bool staysWhenHit = false;
    /// What getting rid of it does for the level's goal; an ordinary bubble is worth about 1.
    float worth = 0;
    std::vector<int> neighbors;
    /// For a piece of a mow, the mow's centre.
    std::optional<int> mowCenter;
};

/// The part of a board that is on the screen, which is all that the autoplayer may reason about.
struct Sight {
    explicit Sight(const CBubbleLayer& board);

    std::vector<SeenBubble> bubbles;
    FlightField field;
    engine::Vec2 launcher;
    float top = 0;
};
