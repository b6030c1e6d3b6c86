/*
 * Chooses the next shot by trying out aims degree by degree. Each flight is traced over the
 * visible board, and neighbouring aims with the same landing place are joined into openings. The
 * cheapest opening to a place is then judged with the loaded colour and, where a swap makes sense,
 * with the waiting one. A shot over the top of the screen is the value to beat. If the manner
 * leaves nothing, the search runs again without it.
 */
#include "tools/drive/autoplay/Planner.h"

#include "game/board/BeeWheel.h"
#include "game/board/CBubbleLayer.h"

#include <algorithm>

using namespace engine;

namespace {

// The sweep is symmetric, from 19 to 161 degrees.
constexpr int FLATTEST_DEGREES = 19;
/// Nobody foresees a longer flight.
constexpr int MAX_SEGMENTS = 4;
constexpr float BOUNCE_COST = 0.05f;
/// For an opening one degree wide; less for wider ones.
constexpr float NARROWNESS_COST = 0.3f;
/// Better than a miss that hides something in sight, worse than one that sets up a pop.
constexpr float BLIND_SHOT_VALUE = -0.9f;

/// Neighbouring aims that all bring a shot to one place.
struct Opening {
    Vec2 place;
    int firstDegree = 0;
    int width = 0;
    int segments = 0;

    // Aiming at the middle leaves the most room for error: five degrees from 40 on give 42.
    int middle() const { return firstDegree + width / 2; }
    float cost() const {
        // A flight without a bounce has one segment. With a width of 6 it costs 0.05 + 0.3 / 6 =
        // 0.1, while one bounce through a one-degree gap costs 0.1 + 0.3 = 0.4. The width must not
        // be 0 here.
        return BOUNCE_COST * static_cast<float>(segments) + NARROWNESS_COST / static_cast<float>(width);
    }
};

/// The flight until it ends, leaves the screen or has bounced too often.
Flight foresee(const Sight& sight, int degrees) {
    Flight flight(sight.launcher, toRadians(static_cast<float>(degrees)));
    while (flight.goesOn() && flight.segments < MAX_SEGMENTS && flight.point.y <= sight.top)
        flight = getNextPoint(sight.field, flight);
    return flight;
}

bool bouncesAsAsked(const Flight& flight, Manner::Bounces bounces) {
    using enum Manner::Bounces;
    const bool bounced = flight.segments > 1;
    // For Always this asks for a bounce, for Never it asks for none.
    return bounces == Any || bounced == (bounces == Always);
}

bool turnsBeeAsAsked(const CBubbleLayer& board, const Flight& flight, const Manner& manner) {
    if (!manner.turnsBeeClockwise)
        return true;
    const int leader = board.findLanding(flight.point).beeLeader;
    const auto bee = std::ranges::find_if(board.getBubbles(), [leader](const CBubble* bubble) {
        // The test against NO_BEE keeps a landing away from any wheel from matching a bee. The
        // search then comes up empty, and the shot passes.
        return leader != NO_BEE && bubble->type == BubbleType::Bee && bubble->beeLeader == leader;
    });
    return bee == board.getBubbles().end() ||
           turnsBeeClockwise((*bee)->getPosition(), flight.point, flight.angle) == *manner.turnsBeeClockwise;
}

/// What the manner asks of the bubbles that the shot pops or touches.
bool popsAsAsked(const Sight& sight, const std::vector<int>& touched, BubbleColor color,
                 const Verdict& verdict, const Manner& manner) {
    if (verdict.pops && color == manner.spared)
        return false;
    return !manner.recolorsNoMow || std::ranges::none_of(touched, [&](int index) {
        // A bubble that belongs to no mow stands for itself and fails the type test, so it never
        // rules a shot out.
        const SeenBubble& center = sight.bubbles[sight.bubbles[index].mowCenter.value_or(index)];
        return center.type == BubbleType::Mow && center.color != color;
    });
}

/// Gets rid of a useless bubble over the top of the screen, each time in another direction.
std::optional<Plan> planBlindShot(const Sight& sight, int idleShots, const Manner& manner) {
    constexpr int STRIDE = 7;
    std::vector<int> aims;
    for (int degrees = FLATTEST_DEGREES; degrees <= 180 - FLATTEST_DEGREES; degrees += STRIDE) {
        const Flight flight = foresee(sight, degrees);
        if (flight.point.y > sight.top && bouncesAsAsked(flight, manner.bounces))
            aims.push_back(degrees);
    }
    if (aims.empty())
        return std::nullopt;
    const int degrees = aims[static_cast<std::size_t>(idleShots) * STRIDE % aims.size()];
    // The verdict does not pop, so the caller can tell this from a shot that achieves something.
    return Plan{.degrees = static_cast<double>(degrees), .verdict = {BLIND_SHOT_VALUE}};
}

/// The easiest opening to each place that a shot can reach as the manner asks.
std::vector<Opening> findOpenings(const CBubbleLayer& board, const Sight& sight, const Manner& manner) {
    std::vector<Opening> all;
    for (int degrees = FLATTEST_DEGREES; degrees <= 180 - FLATTEST_DEGREES; ++degrees) {
        const Flight flight = foresee(sight, degrees);
        if (!flight.lands() || flight.point.y > sight.top || !bouncesAsAsked(flight, manner.bounces) ||
            !turnsBeeAsAsked(board, flight, manner))
            continue;
        const Vec2 place = board.findLanding(flight.point).position;
        // An opening is extended only while successive degrees land in the same place. A degree in
        // between that is skipped or lands elsewhere starts a new one, so the middle lies among
        // aims that were tested. The width starts at 0 and is raised at once below.
        if (all.empty() || all.back().place != place || all.back().firstDegree + all.back().width != degrees)
            all.push_back({place, degrees, 0, flight.segments});
        ++all.back().width;
    }

    // With the cheapest first, the first opening found for a place is the one to keep. Costs are
    // compared only now, because the widths are final only after the sweep.
    std::ranges::stable_sort(all, {}, &Opening::cost);
    std::vector<Opening> easiest;
    for (const Opening& opening : all) {
        if (std::ranges::find(easiest, opening.place, &Opening::place) == easiest.end())
            easiest.push_back(opening);
    }
    return easiest;
}

std::vector<int> findTouched(const Sight& sight, Vec2 place) {
    std::vector<int> touched;
    for (int index = 0; index < std::ssize(sight.bubbles); ++index) {
        if (sight.field.grid.areAdjacent(place, sight.bubbles[index].position))
            touched.push_back(index);
    }
    return touched;
}

std::optional<Plan> planAsAsked(const CBubbleLayer& board, const Sight& sight, BubbleColor loaded,
                                BubbleColor waiting, int idleShots, const Manner& manner) {
    // Empty when no tried aim leaves the screen as the manner asks; the first permitted landing
    // shot is then taken whatever its value.
    std::optional<Plan> best = planBlindShot(sight, idleShots, manner);
    for (const Opening& opening : findOpenings(board, sight, manner)) {
        const std::vector<int> touched = findTouched(sight, opening.place);
        const auto consider = [&](BubbleColor color) {
            Verdict verdict = judgeShot(sight, touched, color, idleShots);
            verdict.value -= opening.cost();
            // The comparison is strict, so on a tie the earlier candidate stays. The loaded bubble
            // is considered first, which avoids a swap that gains nothing.
            const bool isBetter = !best || verdict.value > best->verdict.value;
            if (isBetter && popsAsAsked(sight, touched, color, verdict, manner))
                best = Plan{static_cast<double>(opening.middle()), color != loaded, verdict};
        };
        consider(loaded);
        if (isPlayColor(waiting) && waiting != loaded)
            consider(waiting);
    }
    return best;
}

} // namespace

Plan planShot(const CBubbleLayer& board, BubbleColor loaded, BubbleColor waiting, int idleShots,
              const Manner& manner) {
    const Sight sight(board);
    if (const std::optional<Plan> plan = planAsAsked(board, sight, loaded, waiting, idleShots, manner))
        return *plan;
    // The default manner permits everything. If even that yields no shot, the default plan aims
    // straight up.
    return planAsAsked(board, sight, loaded, waiting, idleShots, {}).value_or(Plan{});
}
