#include "tools/levels/design/Furnishing.h"

#include "tools/levels/design/Wheel.h"

#include <algorithm>
#include <optional>

namespace design {
namespace {

/// A board gets one more helping of each thing for this many rows.
constexpr int ROWS_PER_HELPING = 7;
constexpr int ROWS_PER_MOW = 5;
constexpr int ENOUGH_MOWS = 3;
constexpr int LARGEST_FROZEN_GROUP = 8;
constexpr int LARGEST_ZOMBIE_GROUP = 3;
constexpr int EXTRA_SHOTS = 3;

class Furnisher {
public:
    Furnisher(Sketch& board, const Plan& wishes, Stream& numbers)
        : sketch(board), plan(wishes), stream(numbers) {
        const Spots bees = sketch.spotsOf(BubbleType::Bee);
        if (!bees.empty()) {
            hub = bees.front();
            wheel = flood(bees, [this](Spot spot) { return sketch.has(spot); });
        }
        hangingRows = hub ? wheel.begin()->row : sketch.rowCount();
    }

    /// One near the ceiling, so that the whole board has to be played, and more on the way there.
    bool addMows() {
        int mowCount = 0;
        const int lastRow = hub ? 2 : hangingRows - 3;
        for (int row = 2; row <= lastRow && mowCount < ENOUGH_MOWS; row += ROWS_PER_MOW) {
            const auto centre = choose([&](Spot spot) {
                // A lone mow above a wheel could fall to the first shot.
                const bool fitsBesideTwin = (spot.x == 0 && !hub) || (spot.x >= 4 && spot.x <= 7);
                return spot.row >= row - 1 && spot.row <= row && fitsBesideTwin && plainNeighbors(spot) >= 4;
            });
            if (!centre)
                continue;
            mowCount += centre->x == 0 ? 1 : 2;
            for (Spot spot : {*centre, centre->mirrored()}) {
                sketch.put(spot, {BubbleType::Mow, sketch.at(spot).color});
                for (Spot part : neighborsOf(spot))
                    sketch.put(part, {BubbleType::Mow});
            }
        }
        const Spots mows = sketch.spotsOf(BubbleType::Mow);
        return !mows.empty() && mows.front().row <= 1;
    }

    /// Like the mows, from the ceiling down. The highest ones sleep, if any do: lower down, a sleeper would
    /// keep the board from scrolling on while the launcher hardly ever offers its colour.
    bool addAnimals() {
        std::optional<Spot> highest;
        for (int row = 1; row < hangingRows; row += stream.between(3, 5)) {
            const auto spot =
                choose([&](Spot at) { return at.row == row && at.x != 1 && !wheel.contains(at); });
            if (!spot && !highest)
                return false;
            if (spot) {
                change(*spot, BubbleType::Friend);
                highest = highest.value_or(*spot);
            }
        }
        if (plan.uses(BubbleType::NumberedFriend))
            change(*highest, BubbleType::NumberedFriend, stream.between(1, 2));
        return true;
    }

    bool addKind(BubbleType type) {
        const int helpings = hub ? 1 : stream.between(1, 1 + hangingRows / ROWS_PER_HELPING);
        for (int helping = 0; helping < helpings; ++helping)
            addHelping(type);
        return !sketch.spotsOf(type).empty();
    }

    /// Equal bonuses in a row go on mirrored spots.
    bool addBonuses() {
        std::optional<Spot> twin;
        for (Bonus bonus : plan.bonuses) {
            const bool takesTwin = twin && isPlain(*twin);
            const auto spot = takesTwin ? twin : choose([this](Spot at) { return plainNeighbors(at) >= 3; });
            if (!spot)
                return false;
            Piece piece = sketch.at(*spot);
            piece.bonus = bonus;
            piece.param1 = bonus == Bonus::ExtraShots ? EXTRA_SHOTS : 0;
            sketch.put(*spot, piece);
            twin = spot->mirrored();
        }
        return true;
    }

private:
    void addHelping(BubbleType type) {
        switch (type) {
        case BubbleType::NumberedFriend:
            return;
        case BubbleType::Laser:
            return addLasers();
        case BubbleType::Ice:
        case BubbleType::RandomColor:
            return changeGroup(type);
        case BubbleType::Stone:
        case BubbleType::Mirror:
            return addShield(type);
        case BubbleType::Candy:
        case BubbleType::Dynamite:
            return changeOne(type, [this](Spot spot) { return plainNeighbors(spot) >= 4; });
        case BubbleType::Zombie: // Its group has to be dropped rather than popped.
            return changeOne(type, [this](Spot spot) {
                return isOnUnderside(spot) && isInSpareGroup(spot, LARGEST_ZOMBIE_GROUP);
            });
        default:
            return changeOne(type, [this](Spot spot) { return isOnUnderside(spot); });
        }
    }

    /// A short bar that turns straight shots away from what is behind it.
    void addShield(BubbleType type) {
        const auto spot = choose([this](Spot at) { return isSpare(at) && isOnUnderside(at); });
        if (!spot)
            return;
        change(*spot, type);
        const Spot beside = *spot + STEPS.front();
        if (isPlain(beside) && isSpare(beside) && !wheel.contains(beside))
            change(beside, type);
    }

    void changeGroup(BubbleType type) {
        const auto spot = choose([this](Spot at) {
            return sketch.groupAt(at).size() >= 2 && isInSpareGroup(at, LARGEST_FROZEN_GROUP);
        });
        if (!spot)
            return;
        for (Spot member : sketch.groupAt(*spot))
            change(member, type);
    }

    /// A beam pops its whole row, so lasers hang below everything else.
    void addLasers() {
        const auto holder = choose([this](Spot at) { return at.row == sketch.rowCount() - 1; });
        if (holder)
            sketch.putPair(*holder + Spot{1, holder->x == WALL ? -1 : 1}, {BubbleType::Laser});
    }

    void changeOne(BubbleType type, const std::function<bool(Spot)>& suits) {
        if (const auto spot = choose([&](Spot at) { return isSpare(at) && at.x != 1 && suits(at); }))
            change(*spot, type);
    }

    /// Changes the kind of a bubble and of its mirror image, or on a wheel, of the one opposite.
    void change(Spot spot, BubbleType type, int number = 0) {
        for (Spot each : {spot, wheel.contains(spot) ? turned(spot, *hub, 3) : spot.mirrored()}) {
            if (!sketch.has(each))
                continue;
            const BubbleColor color = matchesByColor(type) ? sketch.at(each).color : BubbleColor::None;
            sketch.put(each, {type, color, Bonus::None, static_cast<std::uint8_t>(number)});
        }
    }

    /// One of the plain bubbles of the right half.
    std::optional<Spot> choose(const std::function<bool(Spot)>& suits) {
        Spots spots = sketch.spots();
        stream.shuffle(spots);
        for (Spot spot : spots) {
            if (spot.x >= 0 && isPlain(spot) && suits(spot))
                return spot;
        }
        return std::nullopt;
    }

    bool isPlain(Spot spot) const {
        const Piece piece = sketch.at(spot);
        return piece.type == BubbleType::Plain && piece.bonus == Bonus::None;
    }

    /// Far enough from the ceiling and the bee for something that has to be dropped.
    bool isSpare(Spot spot) const { return spot.row >= 2 && (!hub || stepsBetween(spot, *hub) >= 2); }

    bool isInSpareGroup(Spot spot, int largest) const {
        const std::set<Spot> group = sketch.groupAt(spot);
        return std::ssize(group) <= largest &&
               std::ranges::all_of(group, [this](Spot member) { return isPlain(member) && isSpare(member); });
    }

    bool isOnUnderside(Spot spot) const {
        return !sketch.has(spot + STEPS[1]) || !sketch.has(spot + STEPS[2]);
    }

    int plainNeighbors(Spot spot) const {
        return static_cast<int>(
            std::ranges::count_if(neighborsOf(spot), [this](Spot s) { return isPlain(s); }));
    }

    Sketch& sketch;
    const Plan& plan;
    Stream& stream;
    std::optional<Spot> hub;
    std::set<Spot> wheel;
    /// The rows above the wheel, or all of them.
    int hangingRows = 0;
};

} // namespace

bool furnish(Sketch& sketch, const Plan& plan, Stream& stream) {
    Furnisher furnisher(sketch, plan, stream);
    if (hasMows(plan.goal) && !furnisher.addMows())
        return false;
    if (hasAnimals(plan.goal) && !furnisher.addAnimals())
        return false;
    for (BubbleType type : plan.kinds) {
        if (!furnisher.addKind(type))
            return false;
    }
    return furnisher.addBonuses();
}

} // namespace design
