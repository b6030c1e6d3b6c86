#include "tools/levels/design/Generator.h"

#include "tools/levels/design/Furnishing.h"
#include "tools/levels/design/Review.h"
#include "tools/levels/design/Tiers.h"
#include "tools/levels/design/Wheel.h"

#include <algorithm>

namespace design {
namespace {

constexpr int MOST_DRAFTS = 5000;
constexpr int FEWEST_ROWS = 8;
constexpr int MOST_ROWS = 24;
constexpr int GROUP_TOLERANCE = 3;
/// Any larger, and one shot would do most of the work.
constexpr int LARGEST_GROUP = 26;
/// At most one group in this many is a single bubble; more of them look like noise.
constexpr int GROUPS_PER_SINGLE = 6;
constexpr int BUBBLES_PER_THREE_GROUPS = 10;
constexpr int LONE_WHEEL_ROW = 6;
/// Leaves a wheel room to turn below a canopy, with both in view.
constexpr int LOW_WHEEL_ROW = 10;

int groupCount(const Sketch& sketch) {
    return static_cast<int>(sketch.groupSizes().size());
}

Sketch draftTower(const Plan& plan, Stream& stream) {
    Sketch sketch;
    addCanopy(sketch, stream.chance(60) ? 4 : 6, plan.palette, stream);
    while (groupCount(sketch) < plan.groups - GROUP_TOLERANCE || (!plan.figure && sketch.rowCount() < FEWEST_ROWS))
        addPatternedTier(sketch, plan.palette, stream);
    
    hangLooseParts(sketch, plan.palette, stream);
    return sketch;
}

Sketch draftWheel(const Plan& plan, Stream& stream) {
    Sketch sketch;
    if (plan.goal == Goal::SaveBee) {
        addWheel(sketch, LONE_WHEEL_ROW, stream.between(4, 5), plan.palette, stream);
    } else {
        addCanopy(sketch, 4, plan.palette, stream);
        addWheel(sketch, LOW_WHEEL_ROW, 3, plan.palette, stream);
    }
    return sketch;
}

bool isTidy(const Sketch& sketch, const Plan& plan) {
    const std::vector<int> sizes = sketch.groupSizes();
    const int groups = static_cast<int>(sizes.size());
    std::set<BubbleColor> colors;
    for (Spot spot : sketch.spots())
        colors.insert(sketch.at(spot).color);
    colors.erase(BubbleColor::None);
    const bool isFineGrained = 3 * std::ssize(sketch.spots()) < BUBBLES_PER_THREE_GROUPS * groups;
 return !isFineGrained && std::abs(groups - plan.groups) <= GROUP_TOLERANCE &&
           std::ranges::max(sizes) <= LARGEST_GROUP &&
           std::ranges::count(sizes, 1) <= groups / GROUPS_PER_SINGLE &&
           std::ssize(colors) == plan.palette.size();
}

} // namespace

Level generateLevel(int levelId, const std::set<std::string>& taken) {
    Stream stream(static_cast<std::uint64_t>(levelId));
    const Plan plan = planLevel(levelId, stream);
    
    for (int draft = 0; draft < MOST_DRAFTS; ++draft) {
        Sketch sketch = hasBee(plan.goal) ? draftWheel(plan, stream) : draftTower(plan, stream);
        if (!isTidy(sketch, plan))
            continue;
        if (plan.figure) {
            addFigure(sketch, plan);
            hangLooseParts(sketch, plan.palette, stream);
        }
        if (sketch.rowCount() <= MOST_ROWS && furnish(sketch, plan, stream) && !findFlaw(sketch, plan.goal) &&
            !taken.contains(fingerprint(sketch)))
            return sketch.toLevel(plan.goal);
    }
    throw levelformat::LevelError("no draft suits the plan of level " + std::to_string(levelId));
}

} // namespace design
