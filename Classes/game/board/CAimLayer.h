#pragma once

#include "engine/scene/Sprite.h"
#include "game/board/BubbleKinds.h"

/// Shows where a shot would go: dots that run along the start of its path or, with the Sniper, along all of
/// it between the two edges of a band as wide as the shot.
class CAimLayer : public engine::Node {
public:
    CAimLayer();

    void setSniperAim(bool isOn) { sniperAim = isOn; }
    /// The path to show: its start, and the end of each segment.
    void setDrawInfo(engine::Vec2 startPoint, const std::vector<engine::Vec2>& aimPath);
    void startAimDotsAnim(BubbleColor shotColor);
    void stopAimDotsAnim();

private:
    using Sprites = std::vector<engine::Weak<engine::Sprite>>;

    std::optional<engine::Vec2> getPositionInTrack(float distance) const;
    void updateAimDots(float dt);
    void placeDots();
    void setAimRays();
    void placeRays(Sprites& rays, const char* picture, float sideOffset);
    /// Shows that sprite of the list, which is made if it is the first one missing.
    engine::Sprite& use(Sprites& sprites, std::size_t index, const char* picture);

    std::vector<engine::Vec2> track;
    bool sniperAim = false;
    BubbleColor dotColor = BubbleColor::None;
    /// How far the dots have run since the nearest one entered.
    float dotPhase = 0;
    Sprites dots;
    Sprites bottomRays;
    Sprites topRays;
};
