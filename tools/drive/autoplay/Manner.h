#pragma once

#include "game/board/BubbleKinds.h"

#include <optional>

/// What the extra goals of a level may ask of the way it is played. By default anything goes.
struct Manner {
    enum class Bounces { Any, Always, Never };

    Bounces bounces = Bounces::Any;
    /// The one way that a bee's wheel may be turned, if any is given.
    std::optional<bool> turnsBeeClockwise;
    /// A colour that no shot may pop, when it is one of the six.
    BubbleColor spared = BubbleColor::None;
    /// A mow is touched only by a shot of its colour, which pops it.
    bool recolorsNoMow = false;
};
