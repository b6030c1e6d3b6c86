#include "tools/levels/design/Generator.h"

#include "tools/levels/design/Effort.h"
#include "tools/levels/design/Furnishing.h"
#include "tools/levels/design/Review.h"
#include "tools/levels/design/Tiers.h"
#include "tools/levels/design/Wheel.h"

#include <algorithm>

namespace design {
namespace {

constexpr int MOST_DRAFTS = 5000;
constexpr int MOST_ROWS = 30;
/// How many pops longer than planned a board may be.
constexpr int POP_TOLERANCE = 4;
/// Any larger, and one shot would do most of the work.
constexpr int LARGEST_GROUP = 26;
/// With more single bubbles than this, or smaller groups on average, a board looks like noise.
constexpr int GROUPS_PER_SINGLE = 6;
constexpr int SMALLEST_MEAN_GROUP = 3;
constexpr int LONE_WHEEL_ROW = 6;
/// Leaves a wheel room to turn below a canopy, with both in view.
constexpr int LOW_WHEEL_ROW = 10;
constexpr int LOW_WHEEL_RADIUS = 3;

Sketch draftTower(const Plan& plan, Stream& stream) {
    Sketch sketch;
    addCanopy(sketch, stream.chance(40) ? 4 : 6, plan.palette, stream);
    const int fewestTiers = plan.figure ? 0 : 1;
    for (int tiers = stream.between(fewestTiers, fewestTiers + 2); tiers > 0; --tiers)
        addPatternedTier(sketch, plan.palette, stream);
    return sketch;
}

Sketch draftWheel(const Plan& plan, Stream& stream) {
    Sketch sketch;
    if (plan.goal == Goal::SaveBee) {
        addWheel(sketch, LONE_WHEEL_ROW, stream.between(4, 5), plan.palette, stream);
    } else {
        addCanopy(sketch, 4, plan.palette, stream);
        addWheel(sketch, LOW_WHEEL_ROW, LOW_WHEEL_RADIUS, plan.palette, stream);
    }
    return sketch;
}

bool isTidy(const Sketch& sketch, const Palette& palette) {
    const std::vector<int> sizes = sketch.groupSizes();
    const Spots bubbles = sketch.spotsOf(BubbleType::Plain);
    std::set<BubbleColor> colors;
    for (Spot spot : bubbles)
        colors.insert(sketch.at(spot).color);
    return std::ssize(colors) == palette.size() && std::ranges::max(sizes) <= LARGEST_GROUP &&
           std::ranges::count(sizes, 1) <= std::ssize(sizes) / GROUPS_PER_SINGLE &&
           bubbles.size() >= SMALLEST_MEAN_GROUP * sizes.size();
}

/// A board of plain bubbles, if this try turns out as planned.
std::optional<Sketch> draft(const Plan& plan, Stream& stream) {
    Sketch sketch = hasBee(plan.goal) ? draftWheel(plan, stream) : draftTower(plan, stream);
    if (!isTidy(sketch, plan.palette))
        return std::nullopt;
    if (plan.figure)
        addFigure(sketch, plan);
    if (sketch.rowCount() > MOST_ROWS)
        return std::nullopt;
    if (!hasBee(plan.goal))
        hangLooseParts(sketch, plan.palette, stream);
    const int extraPops = countPops(sketch) - plan.pops;
    return extraPops >= 0 && extraPops <= POP_TOLERANCE ? std::optional(sketch) : std::nullopt;
}

} // namespace

Level generateLevel(int levelId, const std::set<std::string>& taken) {
    Stream stream(static_cast<std::uint64_t>(levelId));
    const Plan plan = planLevel(levelId, stream);
    for (int tries = 0; tries < MOST_DRAFTS; ++tries) {
        std::optional<Sketch> sketch = draft(plan, stream);
        if (sketch && furnish(*sketch, plan, stream) && !findFlaw(*sketch, plan.goal) &&
            !taken.contains(fingerprint(*sketch)))
            return sketch->toLevel(plan.goal);
    }
    throw levelformat::LevelError("no draft suits the plan of level " + std::to_string(levelId));
}

} // namespace design
