// What a landed shot pops: its colour group, and the effects of special shots, candies and dynamite.

#include "game/board/BubbleArt.h"
#include "game/board/CBubbleLayer.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Shared out among the colours that the rainbow touches.
constexpr int RAINBOW_POPS = 6;
/// The nuke itself is one of them.
constexpr int NUKE_POPS = 9;
// For each candy touched, on top of the group itself.
constexpr int CANDY_POPS_WITH_GROUP = 6;
/// Without a group, a candy tops the pops up to this many.
constexpr int CANDY_POPS_ALONE = 7;
constexpr float RING_TOLERANCE = 5;

bool contains(const PopList& pops, const CBubble* bubble) {
    return std::any_of(pops.begin(), pops.end(), [bubble](const Pop& pop) { return pop.bubble == bubble; });
}

// Marking the bubble as visited keeps the searches that test the mark from adding it again.
void add(PopList& pops, CBubble* bubble, PopCause cause = PopCause::Ordinary) {
    bubble->visited = true;
    pops.push_back({bubble, cause});
}

void setCause(PopList& pops, PopCause cause) {
    for (Pop& pop : pops)
        pop.cause = cause;
}

/// Adds the `count` candidates that lie in the rings nearest to `centre`, in board order within a ring.
void findBubbles(const CBubble& centre, std::vector<CBubble*> candidates, std::size_t count, PopList& pops) {
    const auto ringOf = [&centre](const CBubble* bubble) {
        const float distance = centre.getPosition().distance(bubble->getPosition());
        // Ring 1 reaches to SIZE plus the tolerance: a bubble at SIZE + 3 is still in it, one at
        // SIZE + 6 is in ring 2. The lower bound puts the centre itself, at distance 0, in ring 1
        // too.
        return std::max(1.0f, std::ceil((distance - RING_TOLERANCE) / CBubble::SIZE));
    };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const CBubble* a, const CBubble* b) { return ringOf(a) < ringOf(b); });
    // The cut comes before the test for duplicates, so a candidate that pops already uses up one
    // of the `count` places.
    candidates.resize(std::min(count, candidates.size()));
    for (CBubble* bubble : candidates) {
        if (!contains(pops, bubble))
            add(pops, bubble);
    }
}

PopList touchedOfType(const CBubble& shot, BubbleType type) {
    PopList touched;
    for (CBubble* neighbor : shot.neighbors) {
        if (neighbor && neighbor->type == type)
            touched.push_back({neighbor});
    }
    return touched;
}

} // namespace

// Returns an empty list for a miss. Touched candies and dynamite go in first and the shot after
// them, because processNeighbor takes the last entry for the shot. With a rainbow, nuke or
// repellent they merely pop; their own effects belong to findGroupPops.
PopList CBubbleLayer::findPops(CBubble& shot) {
    clearBubbleCheck();
    PopList pops;
    for (const auto& [type, sound] :
         {std::pair(BubbleType::Candy, sounds::CANDY), std::pair(BubbleType::Dynamite, sounds::DYNAMITE)}) {
        const PopList touched = touchedOfType(shot, type);
        for (const Pop& pop : touched)
            add(pops, pop.bubble);
        if (!touched.empty())
            playEffect(sound);
    }
    add(pops, &shot);

    if (shot.type == BubbleType::Rainbow)
        findRainbowPops(shot, pops);
    else if (shot.type == BubbleType::Nuke)
        findNukePops(shot, pops);
    else if (shot.type == BubbleType::Repellent)
        cureZombies();
    else
        findGroupPops(shot, pops);
    return pops;
}

void CBubbleLayer::findGroupPops(CBubble& shot, PopList& pops) {
    const int candies = static_cast<int>(touchedOfType(shot, BubbleType::Candy).size());
    const PopList dynamites = touchedOfType(shot, BubbleType::Dynamite);
    processNeighbor(shot, pops);

    // A touched candy or dynamite makes even a lone shot count as a hit. Without either, a group
    // below MIN_GROUP is dropped, and the empty list tells finishedMoving to treat the shot as a
    // miss.
    if (candies > 0)
        addCandyPops(shot.color, candies, pops);
    else if (std::ssize(pops) < MIN_GROUP && dynamites.empty())
        pops.clear();
    // Only the last dynamite found clears its row. Any others touched are in the list already and
    // just pop.
    if (!dynamites.empty())
        addDynamitePops(*dynamites.back().bubble, pops);
}

void CBubbleLayer::processNeighbor(const CBubble& shot, PopList& pops) {
    // Entries before the shot are candies and dynamite, which must not spread the colour.
    const std::size_t shotPlace = pops.size() - 1;
    for (CBubble* neighbor : shot.neighbors) {
        // Only the shot itself touches mows, not the group that grows from it. touchMow marks
        // every piece, so a mow that borders the shot with several pieces is touched once.
        if (neighbor && neighbor->mowCenter && !neighbor->visited)
            touchMow(*neighbor->mowCenter, shot.color, pops);
    }
    // The list is its own queue: whatever joins it spreads the colour on.
    for (std::size_t next = shotPlace; next < pops.size(); ++next) {
        // Refers to the bubble and not to its entry in the list, which may move in memory when add
        // makes the list grow.
        const CBubble& member = *pops[next].bubble;
        for (CBubble* neighbor : member.neighbors) {
            if (neighbor && !neighbor->visited && matchesByColor(neighbor->type) &&
                neighbor->color == shot.color)
                add(pops, neighbor);
        }
    }
}

void CBubbleLayer::addCandyPops(BubbleColor shade, int candies, PopList& pops) {
    // Zombies that matched the colour neither pop nor count towards the group. They stay marked as
    // visited, so the loop below passes them over.
    std::erase_if(pops, [](const Pop& pop) { return pop.bubble->type == BubbleType::Zombie; });
    const int size = static_cast<int>(pops.size());
    // The size includes the shot and the candies. One candy and a lone shot, if that is below
    // MIN_GROUP, make 2, so 7 - 2 = 5 more are wanted; a full group with two candies gets 12 more.
    int wanted = size >= MIN_GROUP ? CANDY_POPS_WITH_GROUP * candies : CANDY_POPS_ALONE * candies - size;
    for (auto newest = bubbles.rbegin(); newest != bubbles.rend() && wanted > 0; ++newest) {
        CBubble* bubble = *newest;
        if (!bubble->visited && bubble->isPickable() && bubble->color == shade) {
            add(pops, bubble);
            --wanted;
        }
    }
}

void CBubbleLayer::addDynamitePops(const CBubble& dynamite, PopList& pops) {
    for (Pop& pop : pops) {
        if (pop.bubble == &dynamite)
            pop.cause = PopCause::Detonation;
    }
    for (CBubble* bubble : bubbles) {
        const bool isInRow =
            std::abs(bubble->getPosition().y - dynamite.getPosition().y) <= grid.rowPitch / 2;
        // Tests the list, not the visited mark: a mow touched in the wrong colour and a zombie
        // dropped by a candy are marked without popping, and the row still takes them.
        if (isInRow && !bubble->isCreature() && !contains(pops, bubble))
            add(pops, bubble, PopCause::DynamiteRow);
    }
}

void CBubbleLayer::findRainbowPops(const CBubble& shot, PopList& pops) {
    PerColor touched;
    for (const Pop& plain : touchedOfType(shot, BubbleType::Plain))
        ++touched[plain.bubble->color];
    const auto isTouched = [&touched](BubbleColor shade) { return touched[shade] > 0; };
    const auto colorCount = std::count_if(PLAY_COLORS.begin(), PLAY_COLORS.end(), isTouched);

    for (BubbleColor shade : PLAY_COLORS) {
        const auto matches = [shade](const CBubble& bubble) {
            return bubble.isPickable() && bubble.color == shade;
        };
        // The division cannot be by zero, since this colour is itself touched. Two colours get 3
        // bubbles each; four get 1 each, as the remainder is dropped.
        if (isTouched(shade))
            findBubbles(shot, findAll(matches), RAINBOW_POPS / colorCount, pops);
    }
    setCause(pops, PopCause::Rainbow);
}

void CBubbleLayer::findNukePops(const CBubble& shot, PopList& pops) {
    // A nuke that touches nothing pops alone, but its explosion is still announced.
    if (shot.hasNeighbor())
        findBubbles(shot, findAll(std::not_fn(&CBubble::isCreature)), NUKE_POPS, pops);
    setCause(pops, PopCause::Nuke);
    game->procGameEvent(GameEvent::NukeExploded);
}

void CBubbleLayer::cureZombies() {
    const BubbleList zombies = findAll(BubbleType::Zombie);
    // Each keeps its colour and stays on the board, so a repellent adds no zombie to the pops.
    for (CBubble* zombie : zombies)
        zombie->changeTo(BubbleType::Plain, zombie->color);
    if (!zombies.empty())
        game->procGameEvent(GameEvent::ZombiesCured);
}
