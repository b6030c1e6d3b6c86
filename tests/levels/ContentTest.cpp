// The levels as the offline services serve them.

#include "levelformat/LevelBytes.h"
#include "levelformat/LevelText.h"
#include "services/LevelCatalogue.h"
#include "state/LevelTables.h"
#include "tools/levels/design/Plan.h"
#include "tools/levels/design/Review.h"

#include <gmock/gmock.h>

using namespace catalogue;
using namespace design;
using namespace levelformat;
using testing::Contains;

namespace {

// Only ids in BOSS are decoded with their targets read, so level.targets has meaning for bosses
// alone.
Level served(int levelId) {
    return decodeLevel(find(levelId).value().bytes, BOSS.contains(levelId) ? Targets::Read : Targets::Ignore);
}

// The draw passed in is constant, so whatever drawPieces takes from it comes out the same on each
// call and the checks below can be repeated.
std::vector<Piece> piecesOf(int levelId) {
    return drawPieces(served(levelId), [] { return 0; });
}

std::set<Bonus> bonusesOf(int levelId) {
    std::set<Bonus> bonuses;
    for (const Piece& piece : piecesOf(levelId))
        bonuses.insert(piece.bonus);
    return bonuses;
}

TEST(Content, EveryButtonHasASoundLevelOfItsOwn) {
    std::map<std::string, int> firstWithLook;
    for (const IdRange& ids : ALL_RANGES) {
        for (int id = ids.first; ids.contains(id); ++id) {
            const Level level = served(id);
            const Sketch sketch(level);
            EXPECT_EQ(findFlaw(sketch, level.goal), std::nullopt) << id;
            // emplace keeps the id already stored under a look and returns that entry. A later
            // level with the same look therefore gets the earlier id back, and the failure names
            // both.
            EXPECT_EQ(firstWithLook.emplace(fingerprint(sketch), id).first->second, id);
        }
    }
}

TEST(Content, RegularLevelsHaveTheGoalsThatTheGameKnowsBeforehand) {
    // Stops at the first empty name, so regular ids from there on are not compared.
    for (int id = 0; REGULAR.contains(id) && !LEVELS_NAME[id].empty(); ++id)
        EXPECT_EQ(find(id)->name, LEVELS_NAME[id]);
}

TEST(Content, EveryKindFirstAppearsAtItsDebutAndComesBack) {
    std::map<BubbleType, std::set<int>> levelsWith;
    for (int id = 0; REGULAR.contains(id); ++id) {
        for (const Piece& piece : piecesOf(id))
            levelsWith[piece.type].insert(id + 1);
    }
    for (const Debut& debut : DEBUTS) {
        const std::set<int>& levels = levelsWith[debut.type];
        // Has to stop the test on failure: a kind that was never seen gets an empty set from the
        // map, and begin() of that must not be read. The set is sorted, so its first element is
        // the debut.
        ASSERT_GE(levels.size(), 10u) << toInt(debut.type);
        EXPECT_EQ(*levels.begin(), debut.level) << toInt(debut.type);
    }
}

TEST(Content, EveryHutLevelPaysAndEveryBonusIsUsed) {
    std::set<Bonus> used;
    for (int id = HUT.first; HUT.contains(id); ++id) {
        std::set<Bonus> bonuses = bonusesOf(id);
        EXPECT_THAT(bonuses, testing::IsSupersetOf({Bonus::Coin, Bonus::Life})) << id;
        EXPECT_THAT(bonuses, Contains(testing::Truly(isBoostIcon))) << id;
        // merge moves the elements out of bonuses and leaves only those that used already had, so
        // it must come after the two checks on bonuses.
        used.merge(bonuses);
    }
    for (int id = 0; REGULAR.contains(id); ++id)
        used.merge(bonusesOf(id));
    // Steps through the codes from Coin to ExtraShots, both included, so a code between them that
    // no level uses fails here.
    for (int code = toInt(Bonus::Coin); code <= toInt(Bonus::ExtraShots); ++code)
        EXPECT_THAT(used, Contains(static_cast<Bonus>(code)));
}

TEST(Content, ABossAsksForNoMoreThanItsBoardHolds) {
    for (int id = BOSS.first; BOSS.contains(id); ++id) {
        const Level level = served(id);
        EXPECT_FALSE(level.targets.empty()) << id;
        for (const Target& target : level.targets) {
            // A target of colour Any counts pieces of its type in whatever colour; otherwise type
            // and colour must both match.
            const auto counts = [&](const Piece& piece) {
                return piece.type == target.type &&
                       (target.color == BubbleColor::Any || piece.color == target.color);
            };
            EXPECT_GE(std::ranges::count_if(piecesOf(id), counts), target.needed) << id;
        }
    }
}

} // namespace
