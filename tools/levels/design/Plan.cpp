/*
 * Decides what a level is to be from its id and a random stream, before a single bubble is placed.
 * planLevel turns the id into a stage, a common measure of progress for every range of levels, and
 * into a goal. Stage and goal together then steer the number of colours, the length and the
 * special kinds, while the id alone settles the season. All draws come from the caller's one
 * stream, so a seed repeats its plan only while the draws keep their number and order.
 */
#include "tools/levels/design/Plan.h"

#include "services/LevelCatalogue.h"
#include "state/LevelTables.h"

#include <algorithm>

using namespace levelformat;
using namespace catalogue;

namespace design {
namespace {

/// The goals of levels whose names are not built in.
constexpr Goal GOAL_CYCLE[] = {Goal::ClearBoard, Goal::FreeAnimals,   Goal::SaveBee,     Goal::DefeatMows,
                               Goal::ClearBoard, Goal::BeeAndAnimals, Goal::FreeAnimals, Goal::DefeatMows,
                               Goal::SaveBee,    Goal::ClearBoard,    Goal::FreeAnimals, Goal::MowsAndBee,
                               Goal::FreeAnimals};
/// The hut opens early in the game, so it keeps to the first goals that a player learns.
constexpr Goal HUT_GOAL_CYCLE[] = {Goal::ClearBoard, Goal::ClearBoard, Goal::SaveBee, Goal::ClearBoard,
                                   Goal::FreeAnimals};

constexpr int LEVELS_PER_HUT = HUT.count / 3;
/// For this many levels after its debut, a kind turns up more often than the others.
constexpr int NOVELTY_LEVELS = 12;

/// The regular level that a level is about as advanced as.
int stageOf(int id) {
    if (REGULAR.contains(id))
        return id + 1;
    if (VIP.contains(id))
        return 30 + 3 * (id - VIP.first);
    if (HUT.contains(id)) {
        const int index = id - HUT.first;
        // Each third of the hut levels starts far above the one before: their first levels have
        // the stages 1, 121 and 241, and each further level adds one.
        return 1 + 120 * (index / LEVELS_PER_HUT) + index % LEVELS_PER_HUT;
    }
    // The id has to lie in one of the catalogue's ranges, as the result of rangeOf is
    // dereferenced. Places 0, 1 and 2 of a range give the stages 20, 28 and 36.
    return 20 + 8 * (id - rangeOf(id)->first);
}

Goal goalOf(int id) {
    const int index = id - rangeOf(id)->first;
    // A built-in name settles the goal: it is compared with the name that levelName makes for each
    // goal in turn. If none is equal, the cycle below decides.
    if (REGULAR.contains(id) && !LEVELS_NAME.at(id).empty()) {
        for (Goal goal : GOAL_CYCLE) {
            if (LEVELS_NAME.at(id) == levelName(id, goal))
                return goal;
        }
    }
    if (HUT.contains(id))
        return HUT_GOAL_CYCLE[index % std::size(HUT_GOAL_CYCLE)];
    // Wraps after 13 goals: index 15 gives entry 2, SaveBee.
    return GOAL_CYCLE[index % std::size(GOAL_CYCLE)];
}

Theme themeOf(int id) {
    if (HALLOWEEN.contains(id))
        return Theme::Halloween;
    if (CHRISTMAS.contains(id))
        return Theme::Christmas;
    return VALENTINE.contains(id) ? Theme::Valentine : Theme::None;
}

/// A season's colours come in the order that its figures are drawn for.
std::vector<BubbleColor> colorsOf(Theme theme, Stream& stream) {
    using enum BubbleColor;
    switch (theme) {
    case Theme::Halloween:
        return {Orange, Purple, Green, Yellow, Red, Blue};
    case Theme::Christmas:
        return {Green, Red, Yellow, Blue, Purple, Orange};
    case Theme::Valentine:
        return {Red, Purple, Yellow, Blue, Orange, Green};
    default:
        std::vector<BubbleColor> colors(PLAY_COLORS.begin(), PLAY_COLORS.end());
        stream.shuffle(colors);
        return colors;
    }
}

/// Rises over the stages. A wheel is soon undone however large it is.
int popsOf(int stage, Goal goal) {
    const auto rising = [stage](int first, int last) {
        // Multiplies before the integer division, which would otherwise give 0 for every stage
        // below REGULAR.count. From 13 to 20, a stage halfway through gives 13 + 3 = 16.
        return first + (last - first) * stage / REGULAR.count;
    };
    if (goal == Goal::SaveBee)
        return rising(7, 9);
    return hasBee(goal) ? rising(12, 15) : rising(13, 20);
}

int colorCountOf(int stage, Goal goal, Stream& stream) {
    constexpr int FIRST_STAGE_OF_SIX = 250;
    if (stage >= FIRST_STAGE_OF_SIX && !hasBee(goal) && stream.chance(15))
        return 6;
    // Stage 40 has a 20 percent chance of a fifth colour; from stage 150 on the chance stays at
    // 75.
    return stream.chance(std::min(stage / 2, 75)) ? 5 : 4;
}

bool suits(BubbleType type, Goal goal) {
    switch (type) {
    case BubbleType::Bee:
    case BubbleType::Friend:
    case BubbleType::Mow:
        return false; // These come with the goal.
    case BubbleType::NumberedFriend:
        return hasAnimals(goal);
    case BubbleType::Laser:
    case BubbleType::Dynamite:
    case BubbleType::Magnet:
    case BubbleType::ReverseMagnet:
    case BubbleType::Spike:
        return !hasBee(goal);
    default:
        return true;
    }
}

std::vector<BubbleType> chooseKinds(int stage, Goal goal, Stream& stream) {
    std::vector<BubbleType> known;
    BubbleType novelty = BubbleType::None;
    for (const Debut& debut : DEBUTS) {
        if (debut.level > stage || !suits(debut.type, goal))
            continue;
        known.push_back(debut.type);
        // A kind is the novelty for certain at its debut, and at even odds for the 11 stages after
        // it. DEBUTS is sorted by level, so where two qualify the later one wins: at stage 140
        // ReverseMagnet replaces Spike, if the goal allows them.
        if (stage == debut.level || (stage < debut.level + NOVELTY_LEVELS && stream.chance(50)))
            novelty = debut.type;
    }
    stream.shuffle(known);
    // Moves the novelty to the front of the shuffled kinds, so that the cut below cannot drop it.
    std::stable_partition(known.begin(), known.end(), [&](BubbleType type) { return type == novelty; });

    // A novelty raises the minimum to one, or the cut could leave none. Stage 80 without a novelty
    // keeps 0 to 2 kinds.
    const int fewest = stage > 100 || novelty != BubbleType::None ? 1 : 0;
    const int most = stage > 300 && !hasBee(goal) ? 3 : stage > 60 ? 2 : 1;
    known.resize(std::min<std::size_t>(known.size(), stream.between(fewest, most)));
    return known;
}

std::vector<Bonus> chooseBonuses(int id, Stream& stream) {
    // Drawn before the branches, so it uses up a number even when no boost is given.
    const Bonus boost = iconOfBoost(stream.between(1, BOOST_ICON_COUNT));
    if (HUT.contains(id)) {
        const int tier = (id - HUT.first) / LEVELS_PER_HUT;
        // The thirds give 2, 4 and 6 coins, and a life and a boost on top.
        std::vector<Bonus> bonuses(2 + 2 * tier, Bonus::Coin);
        bonuses.push_back(Bonus::Life);
        bonuses.push_back(boost);
        return bonuses;
    }
    if (!stream.chance(25))
        return {};
    const Bonus choices[] = {Bonus::ExtraShots, Bonus::ExtraShots, Bonus::Coin, Bonus::Life, boost};
    return {stream.pick(choices)};
}

} // namespace

bool Plan::uses(BubbleType type) const {
    return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

Plan planLevel(int levelId, Stream& stream) {
    const int stage = stageOf(levelId);
    Plan plan;
    plan.goal = goalOf(levelId);
    plan.theme = themeOf(levelId);
    plan.palette.colors = colorsOf(plan.theme, stream);
    // Cuts the list from its end, so a season keeps its leading colours.
    plan.palette.colors.resize(colorCountOf(stage, plan.goal, stream));
    // A bee leaves no room for a figure in the plan, and the chance is then not even drawn.
    if (!hasBee(plan.goal) && stream.chance(plan.theme == Theme::None ? 25 : 70))
        plan.figure = levelId;
    plan.pops = popsOf(stage, plan.goal) + stream.between(-1, 1);
    plan.kinds = chooseKinds(stage, plan.goal, stream);
    plan.bonuses = chooseBonuses(levelId, stream);
    return plan;
}

bool hasBee(Goal goal) {
    return goal == Goal::SaveBee || goal == Goal::BeeAndAnimals || goal == Goal::MowsAndBee;
}

bool hasAnimals(Goal goal) {
    return goal == Goal::FreeAnimals || goal == Goal::BeeAndAnimals;
}

bool hasMows(Goal goal) {
    return goal == Goal::DefeatMows || goal == Goal::MowsAndBee;
}

} // namespace design
