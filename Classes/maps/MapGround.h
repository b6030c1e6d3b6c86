#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "maps/PropScatter.h"
#include "maps/SceneryTable.h"

/// Everything under a map's level buttons: ground tiles, the road and props. It is a single node that draws
/// only what is in view, and furnishes a stretch when it first comes into view, so neither building nor
/// drawing it costs more on a long map.
class MapGround : public engine::Node {
public:
    MapGround(Scenery scenery, std::span<const engine::Vec2> levels, engine::Size size);

    /// Says which part of the map is in view.
    void showArea(const engine::Rect& area);

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& transform,
              const engine::Paint& paint) override;

private:
    struct Stretch {
        const SceneryStretch* look = nullptr;
        engine::Rect land;
        bool isFurnished = false;
        engine::Ref<engine::SpriteFrame> ground;
        engine::Ref<engine::SpriteFrame> edge;
        std::vector<engine::Ref<engine::SpriteFrame>> propPictures;
        /// From the bottom up.
        std::vector<ScatteredProp> props;
    };

    void furnish(Stretch& stretch) const;
    std::span<const RoadPiece> roadNear(const engine::Rect& area) const;
    engine::Color roadColorAt(float y, engine::Color SceneryStretch::*part) const;
    void drawLand(const Stretch& stretch, engine::Renderer& renderer,
                  const engine::Transform& transform) const;
    void drawRoad(float width, engine::Color SceneryStretch::*part, engine::Renderer& renderer,
                  const engine::Transform& transform) const;
    void drawProps(const Stretch& stretch, engine::Renderer& renderer,
                   const engine::Transform& transform) const;

    std::vector<Stretch> stretches;
    /// From the bottom up.
    std::vector<RoadPiece> road;
    engine::Ref<engine::SpriteFrame> roadPicture;
    engine::Rect view;
    std::vector<const Stretch*> stretchesInView;
};
