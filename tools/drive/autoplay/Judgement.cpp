/*
 * Estimates what a shot gains, from a snapshot of the board and the bubbles it would touch. A
 * forecast first gathers the colour group, and then what touched candies and dynamites add. Its
 * worth is the sum of what is hit and what no longer hangs on to anything. Shots that pop nothing
 * get a small value for a partner they find, less the cost of being in the way.
 */
#include "tools/drive/autoplay/Judgement.h"

#include "game/board/ScoreRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// What a shot usually clears, and so what losing one costs.
constexpr float SHOT_WORTH = 4;
constexpr float CANDY_WORTH = 5;
constexpr float MELTED_ICE_WORTH = 0.7f;
/// The part of a pop's worth that is earned by setting it up.
constexpr float SET_UP_SHARE = 0.3f;
/// A miss is one more bubble to clear, and it hides those it touches.
constexpr float MISS_COST = 1;
constexpr float HIDING_SHARE = 0.15f;
constexpr float RECOLORING_WORTH = 6;
constexpr float IDLE_SHOTS_TO_DESPAIR = 4;

/// Works out which bubbles one shot takes off the board.
class Forecast {
public:
    explicit Forecast(const Sight& seen) : sight(seen), isHit(seen.bubbles.size()) {}

    int size() const { return static_cast<int>(hits.size()); }

    /// The shot's colour group, which spreads on through a mow of that colour.
    void addGroup(const std::vector<int>& touched, BubbleColor color) {
        // Must run on a fresh forecast, because the spreading below starts at the first hit and
        // would also spread from hits added earlier. The shot itself has no index and is not among
        // the hits.
        for (const int index : touched) {
            const std::optional<int> center = sight.bubbles[index].mowCenter;
            if (center && sight.bubbles[*center].color == color)
                addMow(*center);
            addIfMatching(index, color);
        }
        // The list of hits doubles as the queue of the flood fill. It grows while it is walked,
        // hence the index, as an iterator could be invalidated.
        for (std::size_t next = 0; next < hits.size(); ++next) { // NOLINT(modernize-loop-convert): it grows
            for (const int neighbor : sight.bubbles[hits[next]].neighbors)
                addIfMatching(neighbor, color);
        }
    }

    void addRowOf(const SeenBubble& dynamite) {
        for (int index = 0; index < std::ssize(sight.bubbles); ++index) {
            const SeenBubble& bubble = sight.bubbles[index];
            const bool isCreature = bubble.type == BubbleType::Bee || bubble.type == BubbleType::Mow;
            // Half a row's pitch separates the dynamite's own row from its neighbours. The
            // dynamite has a rise of 0 and so takes itself off too.
            const float rise = std::abs(bubble.position.y - dynamite.position.y);
            if (!isCreature && rise <= sight.field.grid.rowPitch / 2)
                add(index);
        }
    }

    void add(int index) {
        // The flag and the list change together, so a bubble reached twice is listed and counted
        // once.
        if (!std::exchange(isHit[index], true))
            hits.push_back(index);
    }

    float zombieCost() const {
        const auto isZombie = [this](int index) { return sight.bubbles[index].type == BubbleType::Zombie; };
        return static_cast<float>(std::ranges::count_if(hits, isZombie)) * ZOMBIE_PENALTY * SHOT_WORTH;
    }

    /// Of all that pops, melts and falls.
    float worth() const {
        const std::vector<char> hangs = findHanging();
        float total = 0;
        for (std::size_t index = 0; index < hangs.size(); ++index) {
            const SeenBubble& bubble = sight.bubbles[index];
            // A sleeping friend that is hit but stays counts in full, although it goes on hanging.
            if (isHit[index] || !hangs[index])
                total += bubble.worth;
            else if (bubble.type == BubbleType::Ice && touchesHit(bubble))
                total += MELTED_ICE_WORTH;
        }
        return total;
    }

private:
    void addIfMatching(int index, BubbleColor color) {
        if (matchesByColor(sight.bubbles[index].type) && sight.bubbles[index].color == color)
            add(index);
    }

    void addMow(int center) {
        add(center);
        for (const int part : sight.bubbles[center].neighbors)
            add(part);
    }

    bool touchesHit(const SeenBubble& bubble) const {
        return std::ranges::any_of(bubble.neighbors, [this](int index) { return isHit[index]; });
    }

    std::vector<char> findHanging() const {
        // A flood fill from the bubbles that hold by themselves. Hit bubbles neither hang nor pass
        // support on, except those that stay when hit. What is never reached falls.
        std::vector<char> hangs(isHit.size());
        std::vector<int> reached;
        reached.reserve(isHit.size());
        const auto reach = [&](int index) {
            const bool remains = !isHit[index] || sight.bubbles[index].staysWhenHit;
            if (remains && !std::exchange(hangs[index], true))
                reached.push_back(index);
        };
        for (int index = 0; index < std::ssize(sight.bubbles); ++index) {
            if (sight.bubbles[index].holds)
                reach(index);
        }
        for (std::size_t next = 0; next < reached.size(); ++next) // NOLINT(modernize-loop-convert): it grows
            std::ranges::for_each(sight.bubbles[reached[next]].neighbors, reach);
        return hangs;
    }

    const Sight& sight;
    std::vector<char> isHit;
    std::vector<int> hits;
};

/// Shots take the colours of the board, so an awake mow of any other must first be hit to change it.
bool recolorsMow(const Sight& sight, const std::vector<int>& touched) {
    const auto isInSupply = [&sight](BubbleColor color) {
        return std::ranges::any_of(sight.bubbles, [color](const SeenBubble& bubble) {
            return matchesByColor(bubble.type) && bubble.color == color;
        });
    };
    // The touched piece may be any part of the mow, so the colour is read from its centre. Outside
    // a mow it is None, which is no play colour.
    return std::ranges::any_of(touched, [&](int index) {
        const std::optional<int> center = sight.bubbles[index].mowCenter;
        const BubbleColor color = center ? sight.bubbles[*center].color : BubbleColor::None;
        return isPlayColor(color) && !isInSupply(color);
    });
}

float missCost(const Sight& sight, const std::vector<int>& touched, BubbleColor color) {
    float cost = MISS_COST;
    // Matching neighbours cost nothing, since hiding them behind their own colour does no harm.
    // Beside two bubbles of other colours worth 1 each, a miss costs 1 + 2 * 0.15 = 1.3.
    for (const int index : touched) {
        const SeenBubble& bubble = sight.bubbles[index];
        if (!matchesByColor(bubble.type) || bubble.color != color)
            cost += HIDING_SHARE * bubble.worth;
    }
    return cost;
}

} // namespace

Verdict judgeShot(const Sight& sight, const std::vector<int>& touched, BubbleColor color, int idleShots) {
    Forecast forecast(sight);
    forecast.addGroup(touched, color);
    const bool hasPartner = forecast.size() > 0;
    // The shot counts towards the group, hence the one added to the hits.
    bool pops = forecast.size() + 1 >= MIN_GROUP;
    // Falls from 1 to 0 over four idle shots and stays there: after three it is 1 - 3/4 = 0.25, so
    // a quarter of the zombie penalty is charged.
    const float caution = std::max(1 - static_cast<float>(idleShots) / IDLE_SHOTS_TO_DESPAIR, 0.0f);
    // Taken before candies and dynamites add their hits, so the penalty covers zombies in the
    // colour group and not those in a blown-up row.
    float extra = -caution * forecast.zombieCost();
    for (const int index : touched) {
        const SeenBubble& bubble = sight.bubbles[index];
        if (bubble.type == BubbleType::Candy) {
            forecast.add(index);
            extra += CANDY_WORTH;
            pops = true;
        } else if (bubble.type == BubbleType::Dynamite) {
            forecast.addRowOf(bubble);
            pops = true;
        }
    }
    const float recoloring = recolorsMow(sight, touched) ? RECOLORING_WORTH : 0;
    if (pops)
        return {forecast.worth() + extra + recoloring, true};
    // The added miss cost cancels the base cost subtracted below. A lone partner worth 1, with
    // nothing falling and no other neighbour, gives 0.3 * 1 + 1 - 1 = 0.3. Without a partner the
    // full cost stands.
    const float setUp = hasPartner ? SET_UP_SHARE * (forecast.worth() + extra) + MISS_COST : 0;
    return {setUp + recoloring - missCost(sight, touched, color), false};
}
