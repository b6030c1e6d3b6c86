#pragma once

#include "app/BubbleMetrics.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Sprite.h"
#include "game/board/BubbleKinds.h"
#include "game/board/Grid.h"

class CBubbleLayer;
struct stBubbleBack;

/// The `beeLeader` of a bubble that belongs to no bee's group.
constexpr int NO_BEE = -1;

/// A bubble, on the board or in the shooter queue. It knows what it is, how that looks and which bubbles
/// touch it; the rules are the board's.
///
/// Its position is always its place in the game. Jolts and glides that are only for the eye shift its
/// anchor point instead, so no rule ever sees them.
class CBubble : public engine::Sprite {
public:
    static constexpr float& SIZE = BUBBLE_SIZE;
    static constexpr float& SIZE_OV = BUBBLE_ROW_PITCH;
    static constexpr float& BBL_SCALE = BUBBLE_SCALE;

    /// The actions that replace an earlier one of their kind.
    enum ActionTag { IDLE_ACTION = 1, NUDGE_ACTION, RECOLOR_ACTION, ORBIT_ACTION };

    using Link = engine::Weak<CBubble>;
    using Links = std::array<Link, 6>;

    /// Only lasers and spikes need a board.
    CBubble(BubbleType kind, BubbleColor shade, CBubbleLayer* owner = nullptr);
    CBubble(const Piece& piece, CBubbleLayer* owner);

    /// Loads the sheets of the bubbles' animations, unless they are loaded already.
    static void preloadAnimates();
    /// See framework/AnimationCache.h.
    static engine::Ref<engine::Animation> createAnimate(std::string_view name, int count, float delay);
    static engine::Ref<engine::Animation> createCharacterAnimate(std::string_view name, int count,
                                                                 float delay);

    /// What would make this bubble again as it is now.
    Piece toPiece() const;
    /// Writes down the bubble as it was when the last shot left.
    void backupTo(stBubbleBack& record);
    void changeTo(BubbleType newType, BubbleColor newColor);
    /// Starts the idle shine.
    void runBright();
    /// Ends all that the bubble does by itself, and takes off what it should not carry away.
    void prepareDrop();
    void showFruit();
    /// A sleeping friend takes a hit, and wakes with the last.
    void decreaseFriendNumber();
    /// Seems to move by `offset` and back, after a wait.
    void nudge(engine::Vec2 offset, float wait);
    /// Takes its place at once, but seems to slide there from where it was.
    void glideTo(engine::Vec2 place);

    bool isMowCenter() const { return type == BubbleType::Mow && color != BubbleColor::None; }
    bool isSmallSpike() const { return type == BubbleType::Spike && !spikeBig; }
    bool isBigSpike() const { return type == BubbleType::Spike && spikeBig; }
    bool inBeeGroup() const { return beeLeader != NO_BEE; }
    /// A bee or a piece of a mow, which no blast or beam harms.
    bool isCreature() const { return type == BubbleType::Bee || type == BubbleType::Mow; }
    /// One of the ordinary coloured bubbles, which candies and rainbow shots may pick.
    bool isPickable() const;
    /// A mow's centre and its six parts.
    std::vector<CBubble*> wholeMow();

    bool hasNeighbor() const;
    bool isNeighbor(const CBubble* other) const;
    /// Links two bubbles both ways, unless either has six links already.
    void addNeighbor(CBubble* other);
    /// Cuts every link, both ways.
    void removeFromNeighbor();

    BubbleType type;
    BubbleColor color;
    Bonus bonus;
    int extraShots = 0;

    bool isOnBoard = false;
    int cellIndex = NO_CELL;
    Links neighbors;
    /// The mark of the current search.
    bool visited = false;
    /// Where it was when the last shot left.
    engine::Vec2 launchPos;
    /// It was ice when the last shot left.
    bool hasMelted = false;

    /// The index of the bee whose group it belongs to.
    int beeLeader = NO_BEE;

    Link mowCenter;
    std::vector<Link> mowParts;
    /// The mow creature sits on this centre, or is on its way there.
    bool isMowTarget = false;
    /// The colour that a sleeping mow takes when the creature wakes it.
    BubbleColor mowColor = BubbleColor::None;

    /// The hits that a sleeping friend still needs.
    int friendNumber = 0;
    /// The number went down during the current shot.
    bool numberChanged = false;

    bool laserOn = false;

    bool spikeBig = true;
    /// The shots that a small spike will pop when it grows.
    std::vector<Link> stuckBubbles;
    /// The small spike whose place this shot took.
    Link coveredSpike;

private:
    void initBubble();
    void addBonusOverlay();
    void addBeeOverlay();
    void addFriendNumber();
    void showNumberedFriend(bool isAwake);
    void addLaserBeam();
    void startLaserBeam(engine::Node& beam);
    void setLaserBeamPos(engine::Node& beam) const;
    void endLaserBeam() { laserOn = false; }
    void startSpikeCycle();
    void changeSpikeToSmall();
    void changeSpikeToBig();
    void stopBright();
    void removeNeighbor(const CBubble* other);
    void setDrawnOffset(engine::Vec2 offset);

    CBubbleLayer* board;
    int spikeBigTime = 0;
    int spikeSmallTime = 0;
    bool isBright = false;
};
