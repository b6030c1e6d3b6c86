#pragma once

#include "game/board/CBubble.h"

#include <optional>

// The plain records that the board works with.

class BubbleCounts;

enum class BoardState { Loading, Playing, Ended };

/// What a level holds and what the player has got out of it.
struct LevelTally {
    int friendCount = 0;
    int mowCount = 0;
    int beeCount = 0;

    int friendsSaved = 0;
    int mowsDefeated = 0;
    int beesSaved = 0;
    int iceBroken = 0;
    int coinsCollected = 0;
    int livesCollected = 0;
    /// By boost type minus 1.
    std::array<int, levelformat::BOOST_ICON_COUNT> boostIconsCollected{};
};

/// Bubbles that a boss battle asks for.
struct stBattleModeTargetItem {
    BubbleType type = BubbleType::None;
    BubbleColor color = BubbleColor::None;
    int needed = 0;
    int achieved = 0;
};

/// Where a shot comes to rest.
struct Landing {
    engine::Vec2 position;
    /// The bee whose group the shot joins.
    int beeLeader = NO_BEE;
    /// The small spike whose place the shot takes.
    CBubble* spike = nullptr;
};

/// Why a bubble pops, which decides how that looks and whether it is counted.
enum class PopCause { Ordinary, Detonation, DynamiteRow, Nuke, Rainbow, Fireball };

struct Pop {
    CBubble* bubble = nullptr;
    PopCause cause = PopCause::Ordinary;
};

using PopList = std::vector<Pop>;

/// The grid of the bubbles that turn about one bee.
struct BeeGroup {
    GroupFrame frame;
    float angleAtLaunch = 0;
};

/// What it takes to bring back a bubble that left the board.
struct stBubbleBack {
    Piece piece;
    engine::Vec2 position;
    int cellIndex = NO_CELL;
    int beeLeader = NO_BEE;
    /// It had melted since the shot left, and comes back frozen.
    bool wasIce = false;
    /// False for the last shot itself, and for a shot that had taken a spike's place.
    bool comesBack = true;
    /// The zombie's penalty was paid.
    bool costShots = false;
    /// Where it was counted, if it was.
    BubbleCounts* counts = nullptr;
    /// The bubble on its way out, and the friend that it set free.
    engine::Weak<engine::Node> leaving;
    engine::Weak<engine::Node> node;
};

/// All that happened since the last shot left.
struct UndoStep {
    /// Empty after a fireball or a pin, which leave nothing to take back into the launcher.
    Piece lastShot;
    CBubble::Link landedBubble;
    int missStreakAtLaunch = 0;
    std::vector<stBubbleBack> undoRecords;
};
