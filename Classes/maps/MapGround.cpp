/*
 * Draws the ground, road and props of a map, limited to the part in view. Building it lays out the
 * whole road and divides the height into stretches, but their pictures and props wait until
 * showArea first finds them in view. That call also collects the stretches that drawing goes
 * through, so nothing is drawn before it. Road pieces and props are kept sorted by height, which
 * lets a binary search pick out the visible ones.
 */
#include "maps/MapGround.h"

#include "engine/core/Format.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float EDGE_HEIGHT = 128;
constexpr float ROAD_RIM = 6;
// Props are found by their lower edge, so the search starts this far below the view. A taller prop
// would vanish while its top still showed.
constexpr float TALLEST_PROP = 400;

std::string sceneryFile(const SceneryStretch& look, const char* ending) {
    return engine::format("Image/level/scenery/%s_%s", look.theme, ending);
}

/// The items of a list sorted by height that lie from `bottom` to `top`.
template <class Item, class HeightOf>
std::span<const Item> between(const std::vector<Item>& items, float bottom, float top, HeightOf heightOf) {
    // Both ends are included. The span points into the vector and is valid only while that stays
    // unchanged.
    return {std::ranges::lower_bound(items, bottom, {}, heightOf),
            std::ranges::upper_bound(items, top, {}, heightOf)};
}

float heightOfPiece(const RoadPiece& piece) {
    return piece.center.y;
}

float heightOfProp(const ScatteredProp& prop) {
    return prop.area.y;
}

} // namespace

MapGround::MapGround(Scenery scenery, std::span<const Vec2> levels, Size size)
    : stretches(scenery.size()), road(layRoad(levels, size)),
      roadPicture(loadPicture("Image/level/road.png")) {
    std::ranges::sort(road, {}, heightOfPiece);
    for (std::size_t i = 0; i < scenery.size(); ++i) {
        // The scenery has to be listed from the bottom up, as a stretch ends where the next
        // begins. It also has to outlive this node, which keeps pointers into it.
        const int top = i + 1 < scenery.size() ? scenery[i + 1].bottom : static_cast<int>(size.height);
        stretches[i].look = &scenery[i];
        stretches[i].land = {0, scenery[i].bottom, size.width, top - scenery[i].bottom};
    }
}

void MapGround::showArea(const Rect& area) {
    view = area;
    stretchesInView.clear();
    for (Stretch& stretch : stretches) {
        // A stretch's edge hangs 128 below its land, so land starting at 3000 counts as soon as
        // the view reaches up to 2872.
        if (stretch.land.minY() - EDGE_HEIGHT > view.maxY() || stretch.land.maxY() < view.minY())
            continue;
        if (!stretch.isFurnished)
            furnish(stretch);
        stretchesInView.push_back(&stretch);
    }
}

void MapGround::furnish(Stretch& stretch) const {
    const SceneryStretch& look = *stretch.look;
    // Set before loading, so a missing picture is not looked for again on each call.
    stretch.isFurnished = true;
    stretch.ground = loadPicture(sceneryFile(look, "ground.png"));
    // The lowest stretch has no neighbour below to blend into.
    if (&stretch != &stretches.front())
        stretch.edge = loadPicture(sceneryFile(look, "edge.png"));

    SpriteFrameCache& frames = SpriteFrameCache::instance();
    const std::string sheet = sceneryFile(look, "props.plist");
    frames.addSheet(sheet);
    std::vector<Size> sizes;
    // Pictures are numbered from 0, and the first missing number ends the loop, so a gap would
    // hide those after it. Sizes and pictures stay in step because a prop's kind is an index into
    // both.
    while (SpriteFrame* prop = frames.find(engine::format("%s_prop_%d.png", look.theme, sizes.size()))) {
        stretch.propPictures.emplace_back(prop);
        sizes.push_back(prop->size);
    }
    frames.removeSheet(sheet);

    Rect ownLand = stretch.land;
    // Keeps props off the strip that the next stretch's edge covers.
    if (&stretch != &stretches.back())
        ownLand.height -= EDGE_HEIGHT;
    stretch.props = scatterProps(sizes, ownLand, roadNear(ownLand), static_cast<std::uint64_t>(look.bottom));
    std::ranges::sort(stretch.props, {}, heightOfProp);
}

std::span<const RoadPiece> MapGround::roadNear(const Rect& area) const {
    // Pieces are sorted by their centres but reach beyond them, hence the margin.
    return between(road, area.minY() - ROAD_WIDTH, area.maxY() + ROAD_WIDTH, heightOfPiece);
}

/// Under a stretch's edge the road turns from one colour into the next.
Color MapGround::roadColorAt(float y, Color SceneryStretch::*part) const {
    Color shade = stretchesInView.front()->look->*part;
    for (const Stretch* stretch : stretchesInView) {
        // For land starting at 3000 this is 0 at 2872, 0.5 at 2936 and 1 from 3000 up. Stretches
        // come from the bottom up, so a higher one takes over from those below.
        const float progress = std::clamp((y - stretch->land.y) / EDGE_HEIGHT + 1, 0.0f, 1.0f);
        shade = mix(shade, stretch->look->*part, progress);
    }
    return shade;
}

void MapGround::draw(Renderer& renderer, const Transform& transform, const Paint&) {
    if (stretchesInView.empty() || !roadPicture)
        return;
    for (const Stretch* stretch : stretchesInView)
        drawLand(*stretch, renderer, transform);
    // The whole rim is drawn before the narrower surface, so no piece's rim cuts across its
    // neighbour's surface.
    drawRoad(ROAD_WIDTH, &SceneryStretch::roadEdge, renderer, transform);
    drawRoad(ROAD_WIDTH - 2 * ROAD_RIM, &SceneryStretch::road, renderer, transform);
    for (const Stretch* stretch : stretchesInView)
        drawProps(*stretch, renderer, transform);
}

void MapGround::drawLand(const Stretch& stretch, Renderer& renderer, const Transform& transform) const {
    if (!stretch.ground)
        return;
    const Rect& land = stretch.land;
    const Rect tile = stretch.ground->source;
    const float top = std::min(land.maxY(), view.maxY());
    // Starts at the row that holds the view's lower edge: with tiles 256 high and the view 600
    // above the land's foot, that is row 2.
    for (int row = static_cast<int>(std::max(0.0f, view.y - land.y) / tile.height);; ++row) {
        const float y = land.y + tile.height * static_cast<float>(row);
        if (y >= top)
            break;
        // The topmost row is cut to fit the land, and keeps the lower part of the picture so that
        // it joins the row beneath.
        const float height = std::min(tile.height, land.maxY() - y);
        renderer.drawTexture(*stretch.ground->texture, {tile.x, tile.maxY() - height, tile.width, height},
                             {land.x, y, land.width, height}, transform, {});
    }
    if (stretch.edge)
        renderer.drawFrame(*stretch.edge, {land.x, land.y - EDGE_HEIGHT, land.width, EDGE_HEIGHT}, transform,
                           {});
}

void MapGround::drawRoad(float width, Color SceneryStretch::*part, Renderer& renderer,
                         const Transform& transform) const {
    for (const RoadPiece& piece : roadNear(view)) {
        const Vec2 along = piece.direction;
        // Turns the picture's x axis to the road's direction and moves its middle to the piece's
        // centre. The direction has to have length 1, or the piece would be scaled too.
        const Transform placed{along.x, along.y, -along.y, along.x, piece.center.x, piece.center.y};
        renderer.drawFrame(*roadPicture, {-piece.length / 2, -width / 2, piece.length, width},
                           transform * placed, {roadColorAt(piece.center.y, part)});
    }
}

void MapGround::drawProps(const Stretch& stretch, Renderer& renderer, const Transform& transform) const {
    for (const ScatteredProp& prop :
         between(stretch.props, view.y - TALLEST_PROP, view.maxY(), heightOfProp)) {
        renderer.drawFrame(*stretch.propPictures[prop.kind], prop.mirrored ? prop.area.mirrored() : prop.area,
                           transform, {});
    }
}
