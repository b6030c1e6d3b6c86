/*
 * Takes a snapshot of the visible part of the board for the planner and the judgement. Bubbles
 * above the screen's top are left out, and pointers between the others become indexes into the
 * snapshot. Support from a hidden neighbour survives as a flag. Worth is given in two passes:
 * first for the bubble itself, then for its nearness to a captive, which needs the complete list.
 */
#include "tools/drive/autoplay/Sight.h"

#include "game/board/CBubbleLayer.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float FRIEND_WORTH = 10;
constexpr float MOW_WORTH = 25;
constexpr float EXTRA_SHOT_WORTH = 3;
constexpr float PRIZE_WORTH = 1;
constexpr float BOSS_TARGET_WORTH = 1.5f;
/// For a bubble that touches a captive. It falls off with the square of the distance.
constexpr float NEAR_CAPTIVE_WORTH = 3;

bool isCaptive(BubbleType type) {
    return isFriend(type) || type == BubbleType::Bee || type == BubbleType::Mow;
}

bool isBossTarget(const CBubbleLayer& board, const CBubble& bubble) {
    return std::ranges::any_of(board.battleTargets, [&](const stBattleModeTargetItem& target) {
        // A target without a play colour accepts bubbles of any colour. Targets already achieved
        // no longer add worth.
        const bool colorFits = target.color == bubble.color || !isPlayColor(target.color);
        return target.achieved < target.needed && target.type == bubble.type && colorFits;
    });
}

float ownWorth(const CBubbleLayer& board, const CBubble& bubble) {
    // The first case that fits decides, so these values do not add up. A bubble with two extra
    // shots is worth 1 + 3 * 2 = 7.
    if (isFriend(bubble.type))
        return FRIEND_WORTH;
    if (bubble.isMowCenter())
        return MOW_WORTH;
    if (bubble.bonus == Bonus::ExtraShots)
        return 1 + EXTRA_SHOT_WORTH * static_cast<float>(bubble.extraShots);
    if (bubble.bonus != Bonus::None)
        return 1 + PRIZE_WORTH;
    return isBossTarget(board, bubble) ? 1 + BOSS_TARGET_WORTH : 1;
}

/// Digging towards a captive is better than clearing elsewhere.
void addWorthNearCaptives(std::vector<SeenBubble>& bubbles, float cellSize) {
    std::vector<Vec2> captives;
    for (const SeenBubble& bubble : bubbles) {
        if (isCaptive(bubble.type))
            captives.push_back(bubble.position);
    }
    for (SeenBubble& bubble : bubbles) {
        float nearness = 0;
        for (const Vec2 captive : captives) {
            const Vec2 cells = (captive - bubble.position) * (1 / cellSize);
            // The nearest captive alone counts, as the maximum is taken and not the sum. At one
            // cell's distance the bonus is 3, at two cells 3 / 4 = 0.75. The floor of 1 keeps a
            // captive from dividing by its own distance of zero.
            nearness = std::max(nearness, 1 / std::max(cells.dot(cells), 1.0f));
        }
        bubble.worth += NEAR_CAPTIVE_WORTH * nearness;
    }
}

} // namespace

float screenTopOf(const CBubbleLayer& board) {
    return board.getGrid().ceiling + board.getLayerDiff() + board.getGrid().size / 2;
}

Sight::Sight(const CBubbleLayer& board)
    : field(board.getFlightField()), launcher(board.getStartPos()), top(screenTopOf(board)) {
    // Foreseen flights must not react to what the player cannot see, so hidden points leave the
    // copy of the flight field too.
    for (std::vector<Vec2>* points : {&field.solids, &field.magnets, &field.reverseMagnets})
        std::erase_if(*points, [this](Vec2 point) { return point.y > top; });

    std::vector<const CBubble*> inView;
    for (const CBubble* bubble : board.getBubbles()) {
        if (bubble->getPosition().y <= top)
            inView.push_back(bubble);
    }
    // Numbers are given in the order of `inView` before the sort by pointer. The list of bubbles
    // is filled in that same order, so a number found here is the bubble's final index.
    std::vector<std::pair<const CBubble*, int>> indexes;
    for (const CBubble* bubble : inView)
        indexes.emplace_back(bubble, static_cast<int>(indexes.size()));
    std::ranges::sort(indexes);
    const auto indexOf = [&indexes](const CBubble* bubble) -> std::optional<int> {
        // No index is below 0, so this finds the bubble's own entry if there is one. A null
        // pointer or a hidden bubble gives no index.
        const auto found = std::ranges::lower_bound(indexes, std::pair(bubble, 0));
        return found != indexes.end() && found->first == bubble ? std::optional(found->second) : std::nullopt;
    };

    bubbles.reserve(inView.size());
    for (const CBubble* bubble : inView) {
        SeenBubble seen{.position = bubble->getPosition(),
                        .type = bubble->type,
                        .color = bubble->color,
                        .holds = !board.isDropable(*bubble),
                        .staysWhenHit = bubble->friendNumber > 0,
                        .worth = ownWorth(board, *bubble),
                        .mowCenter = indexOf(bubble->mowCenter)};
        seen.neighbors.reserve(bubble->neighbors.size());
        for (const CBubble* neighbor : bubble->neighbors) {
            // Null neighbours are skipped. One that exists but has no index is above the screen's
            // top, and what hangs from it must not be forecast to fall.
            if (const std::optional<int> index = indexOf(neighbor))
                seen.neighbors.push_back(*index);
            else if (neighbor)
                seen.holds = true;
        }
        bubbles.push_back(std::move(seen));
    }
    addWorthNearCaptives(bubbles, field.grid.size);
}
