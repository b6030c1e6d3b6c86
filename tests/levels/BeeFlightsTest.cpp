// Shots on the real save-the-bee levels once play has thinned them out, where the ceiling sends a shot back
// and it may cross the board many times before it lands.

#include "levelformat/LevelBytes.h"
#include "services/LevelCatalogue.h"
#include "tests/support/BoardRig.h"

#include <gmock/gmock.h>

using namespace catalogue;
using engine::Vec2;

namespace {

/// A player watches a shot cross the board this often, and it must not be lost before then.
constexpr int CONTACTS_WATCHED = 10;
/// The guard that came before: a shot was lost at its sixth contact.
constexpr int OLD_CONTACT_LIMIT = 6;

/// The floor and ceiling contacts after which the shot lands, traced with no guard, if it lands within
/// `most`.
std::optional<int> contactsToLand(const FlightField& field, Vec2 start, float angle, int most) {
    Flight flight(start, angle);
    int contacts = 0;
    while (flight.goesOn()) {
        flight.flatHits = 0;
        flight.wallRun = 0;
        flight = getNextPoint(field, flight);
        if (flight.flatHit() && ++contacts > most)
            return std::nullopt;
    }
    return flight.lands() ? std::optional(contacts) : std::nullopt;
}

/// The board as it stands late in play: each bee with only the ring of its wheel around it.
FlightField thinnedToTheBees(const CBubbleLayer& board) {
    FlightField field = board.getFlightField();
    const Grid& grid = field.grid;
    const float ring = grid.centreOf({0, 0}).distance(grid.centreOf({0, 1})) * 1.1f;
    std::vector<Vec2> bees;
    for (const CBubble* bubble : board.getBubbles()) {
        if (bubble->type == BubbleType::Bee)
            bees.push_back(bubble->getPosition());
    }
    std::erase_if(field.solids, [&](Vec2 solid) {
        return std::ranges::none_of(bees, [&](Vec2 bee) { return bee.distance(solid) < ring; });
    });
    field.magnets.clear();
    field.reverseMagnets.clear();
    return field;
}

class BeeFlights : public testing::Test, public BoardRig {};

TEST_F(BeeFlights, NoShotThatLandsWithinTenContactsIsLostOnAThinnedBeeLevel) {
    int beeLevels = 0;
    int longLandings = 0;
    for (const IdRange& ids : {REGULAR, VIP, HUT, HALLOWEEN, CHRISTMAS, VALENTINE}) {
        for (int id = ids.first; ids.contains(id); ++id) {
            const std::vector<std::uint8_t> bytes = find(id).value().bytes;
            const levelformat::Goal goal = levelformat::decodeLevel(bytes, levelformat::Targets::Ignore).goal;
            if (goal != levelformat::Goal::SaveBee && goal != levelformat::Goal::BeeAndAnimals)
                continue;
            ASSERT_TRUE(startLevel(bytes)) << id;
            ++beeLevels;
            const FlightField field = thinnedToTheBees(*board);
            ASSERT_TRUE(field.ceilingBounces) << id;
            for (int quarters = 18 * 4; quarters <= 162 * 4; ++quarters) {
                const float angle = engine::toRadians(static_cast<float>(quarters) / 4);
                const std::optional<int> contacts =
                    contactsToLand(field, board->getStartPos(), angle, CONTACTS_WATCHED);
                if (!contacts)
                    continue;
                longLandings += *contacts >= OLD_CONTACT_LIMIT ? 1 : 0;
                EXPECT_TRUE(traceShot(field, board->getStartPos(), angle).lands())
                    << "level " << id << " at " << static_cast<float>(quarters) / 4 << " degrees";
            }
        }
    }
    EXPECT_GT(beeLevels, 0);
    // Flights that the guard before would have lost, so that the case is really tried.
    EXPECT_GT(longLandings, 0);
}

} // namespace
