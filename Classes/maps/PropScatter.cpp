#include "maps/PropScatter.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace engine;

namespace {

constexpr float CELL = 12;
/// Room for the level buttons, which are wider than the road.
constexpr float ROAD_CLEARANCE = 46;
/// Props are strewn band by band, which spreads them evenly.
constexpr float BAND_HEIGHT = 700;
/// How many props a band gets of all kinds together, if each is this wide; narrower ones are more.
constexpr float PROPS_PER_BAND = 17;
constexpr float USUAL_WIDTH = 100;
constexpr float MOST_OF_ONE_KIND = 2.5f;
constexpr int TRIES = 60;
/// The part of its width by which a prop may stick out over the side of the screen.
constexpr float OVERHANG = 0.2f;

/// Which cells of a piece of land are taken. Each row of cells is one word.
class Plots {
public:
    explicit Plots(Rect area) : land(area), rows(static_cast<std::size_t>(area.height / CELL) + 1) {}

    bool isFree(const Rect& area) const {
        const std::uint64_t columns = columnsOf(area);
        for (std::size_t row = rowAt(area.minY()); row <= rowAt(area.maxY()); ++row) {
            if (rows[row] & columns)
                return false;
        }
        return true;
    }

    void take(const Rect& area) {
        if (!area.intersects(land))
            return;
        const std::uint64_t columns = columnsOf(area);
        for (std::size_t row = rowAt(area.minY()); row <= rowAt(area.maxY()); ++row)
            rows[row] |= columns;
    }

private:
    static constexpr int LAST_COLUMN = 63;

    std::size_t rowAt(float y) const {
        return static_cast<std::size_t>(std::clamp(y - land.y, 0.0f, land.height) / CELL);
    }
    int columnAt(float x) const {
        return std::clamp(static_cast<int>((x - land.x) / land.width * (LAST_COLUMN + 1)), 0, LAST_COLUMN);
    }
    std::uint64_t columnsOf(const Rect& area) const {
        constexpr std::uint64_t ALL = ~std::uint64_t{0};
        return (ALL << columnAt(area.minX())) & (ALL >> (LAST_COLUMN - columnAt(area.maxX())));
    }

    Rect land;
    std::vector<std::uint64_t> rows;
};

/// A fraction of a prop is a chance of one more.
int countInBand(Size size, std::size_t kindCount, Random& random) {
    const float share = PROPS_PER_BAND / static_cast<float>(kindCount) * USUAL_WIDTH / size.width;
    return static_cast<int>(std::min(share, MOST_OF_ONE_KIND) + random.real(0, 1));
}

Rect randomPlace(Size size, const Rect& band, const Rect& land, Random& random) {
    const float slack = size.width * OVERHANG;
    const float x = random.real(land.minX() - slack, land.maxX() + slack - size.width);
    const float y = std::min(random.real(band.minY(), band.maxY()), land.maxY() - size.height);
    return {{std::round(x), std::round(y)}, size};
}

} // namespace

std::vector<ScatteredProp> scatterProps(std::span<const Size> kinds, Rect land,
                                        std::span<const RoadPiece> road, std::uint64_t seed) {
    Plots plots(land);
    const Vec2 toCorner{ROAD_CLEARANCE, ROAD_CLEARANCE};
    for (const RoadPiece& piece : road)
        plots.take({piece.center - toCorner, Size{ROAD_CLEARANCE, ROAD_CLEARANCE} * 2});

    std::vector<std::size_t> largestFirst(kinds.size());
    std::iota(largestFirst.begin(), largestFirst.end(), 0);
    std::ranges::stable_sort(largestFirst, std::greater{},
                             [kinds](std::size_t kind) { return kinds[kind].width * kinds[kind].height; });

    Random random(seed);
    std::vector<ScatteredProp> props;
    const auto strew = [&](std::size_t kind, const Rect& band) {
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            const Rect area = randomPlace(kinds[kind], band, land, random);
            if (plots.isFree(area)) {
                plots.take(area);
                props.push_back({kind, area, random.between(0, 1) == 1});
                return;
            }
        }
    };

    const int bandCount = std::max(1, static_cast<int>(std::lround(land.height / BAND_HEIGHT)));
    const float bandHeight = land.height / static_cast<float>(bandCount);
    for (const std::size_t kind : largestFirst) {
        for (int index = 0; index < bandCount; ++index) {
            const Rect band{land.x, land.y + bandHeight * static_cast<float>(index), land.width, bandHeight};
            for (int left = countInBand(kinds[kind], kinds.size(), random); left > 0; --left)
                strew(kind, band);
        }
    }
    return props;
}
