/*
 * Lays sprites along a path of straight segments: moving dots and, with the sniper aim, the two
 * edges of a band. The path must be given through setDrawInfo before startAimDotsAnim, which
 * places everything and schedules the dots' movement. Sprites are kept in lists and hidden when
 * there are too many, and are thrown away when the aim stops or its colour changes.
 */
#include "game/board/CAimLayer.h"

#include "engine/core/Format.h"
#include "state/ScreenMetrics.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float FIRST_DOT = 100;
constexpr float DOT_SPACING = 50;
// At this speed the row moves by one spacing every quarter of a second.
constexpr float DOT_SPEED = 200;

struct AimMetrics {
    std::size_t dotCount;
    float dotScale;
    float bandHalfWidth;
};

AimMetrics aimMetrics() {
    return SC_TYPE == 1 ? AimMetrics{9, 0.49f, 17.5f} : AimMetrics{11, 0.7f, 25};
}

void hideFrom(std::vector<Weak<Sprite>>& sprites, std::size_t first) {
    for (std::size_t index = first; index < sprites.size(); ++index)
        sprites[index]->setVisible(false);
}

// A quarter turn counterclockwise, with y pointing up: a heading of (0, 1) gives (-1, 0).
Vec2 leftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// The corners of a line that runs `offset` to the left of the track, and that far past its end.
std::vector<Vec2> edgeCorners(const std::vector<Vec2>& track, float offset) {
    // Keeps the corner of a hairpin bend from shooting far out.
    constexpr float MIN_MITRE = 0.15f;
    const auto heading = [&](std::size_t segment) {
        return (track[segment + 1] - track[segment]).normalized();
    };
    // The track needs at least two points, which the caller checks; otherwise there is no segment
    // to take a heading from.
    const std::size_t last = track.size() - 1;

    std::vector<Vec2> corners = {track.front() + leftOf(heading(0)) * offset};
    for (std::size_t bend = 1; bend < last; ++bend) {
        const Vec2 before = leftOf(heading(bend - 1));
        const Vec2 after = leftOf(heading(bend));
        // Dividing by this puts the corner at the full offset from both segments. On a straight
        // run the dot product is 1, so twice the normal is halved. For a turn from right to up
        // with offset 25, the product is 0 and the corner moves by (-25, 25). On a full reversal
        // the sum would be 0, hence the lower bound.
        const float mitre = std::max(1 + before.dot(after), MIN_MITRE);
        corners.push_back(track[bend] + (before + after) * (offset / mitre));
    }
    const Vec2 end = heading(last - 1);
    // The absolute value makes both edges run equally far past the end, though one of them has a
    // negative offset.
    corners.push_back(track.back() + end * std::abs(offset) + leftOf(end) * offset);
    return corners;
}

} // namespace

CAimLayer::CAimLayer() {
    setName("aimLayer");
    setVisible(false);
}

void CAimLayer::setDrawInfo(Vec2 startPoint, const std::vector<Vec2>& aimPath) {
    track.assign(1, startPoint);
    track.insert(track.end(), aimPath.begin(), aimPath.end());
}

void CAimLayer::startAimDotsAnim(BubbleColor shotColor) {
    const BubbleColor shown = isPlayColor(shotColor) ? shotColor : BubbleColor::Purple;
    // The sprites were made with the old colour's picture, so they are dropped and made afresh.
    // With the same colour the dots keep their phase, and the row doesn't jump while the player
    // moves the aim.
    if (shown != dotColor) {
        stopAimDotsAnim();
        dotColor = shown;
    }
    setVisible(true);
    schedule(&CAimLayer::updateAimDots);
    placeDots();
    // Rays don't move with time, so they are placed here and not in updateAimDots. A new path
    // shows its edges after the next call of this method.
    if (sniperAim && track.size() > 1)
        setAimRays();
}

void CAimLayer::stopAimDotsAnim() {
    setVisible(false);
    unschedule(&CAimLayer::updateAimDots);
    removeAllChildren();
    // The lists hold weak references to the children just removed, so they must be emptied along
    // with them.
    dots.clear();
    bottomRays.clear();
    topRays.clear();
    dotPhase = 0;
}

// Uses up the distance segment by segment. On a track (0, 0), (0, 100), (50, 100), distance 120
// leaves 20 after the first segment, and 20 / 50 of the second gives (20, 100). A segment of zero
// length is passed over, so it causes no division by zero. Past the end there is no place.
std::optional<Vec2> CAimLayer::getPositionInTrack(float distance) const {
    for (std::size_t end = 1; end < track.size(); ++end) {
        const float length = track[end - 1].distance(track[end]);
        if (distance < length)
            return mix(track[end - 1], track[end], distance / length);
        distance -= length;
    }
    return std::nullopt;
}

void CAimLayer::updateAimDots(float dt) {
    // As the phase nears 50, each dot reaches the place where the next one stood at phase 0, so
    // the wrap isn't seen.
    dotPhase = std::fmod(dotPhase + DOT_SPEED * dt, DOT_SPACING);
    placeDots();
}

void CAimLayer::placeDots() {
    const AimMetrics metrics = aimMetrics();
    const float entered = dotPhase / DOT_SPACING;
    std::size_t count = 0;
    // With the sniper aim, the end of the track is what stops the loop.
    for (; sniperAim || count < metrics.dotCount; ++count) {
        const std::optional<Vec2> place = getPositionInTrack(FIRST_DOT + dotPhase + count * DOT_SPACING);
        if (!place)
            break;
        // The nearest dot fades in as the farthest fades out, so the row seems to flow without end.
        const bool isLeaving = !sniperAim && count + 1 == metrics.dotCount;
        const float presence = count == 0 ? entered : (isLeaving ? 1 - entered : 1);
        Sprite& dot = use(dots, count, "Image/bubbles/aim_dot_%d.png");
        dot.setName("dot");
        dot.setPosition(*place);
        dot.setScale(metrics.dotScale);
        dot.setOpacity(static_cast<int>(OPAQUE * presence));
    }
    hideFrom(dots, count);
}

void CAimLayer::setAimRays() {
    const float halfWidth = aimMetrics().bandHalfWidth;
    placeRays(topRays, "Image/bubbles/aim_traj_top_%d.png", halfWidth);
    placeRays(bottomRays, "Image/bubbles/aim_traj_bottom_%d.png", -halfWidth);
}

void CAimLayer::placeRays(Sprites& rays, const char* picture, float sideOffset) {
    const std::vector<Vec2> corners = edgeCorners(track, sideOffset);
    for (std::size_t index = 0; index + 1 < corners.size(); ++index) {
        const Vec2 edge = corners[index + 1] - corners[index];
        Sprite& ray = use(rays, index, picture);
        ray.setName("ray");
        ray.setPosition(corners[index] + edge / 2);
        ray.setRotation(-toDegrees(edge.angle()));
        // Stretches the picture to the edge's length; the lower bound of 1 avoids dividing by a
        // zero width.
        ray.setScaleX(edge.length() / std::max(ray.getContentSize().width, 1.0f));
    }
    hideFrom(rays, corners.size() - 1);
}

// The index may be at most the list's size, since one sprite is added at a time. Callers count up
// from 0, which keeps to this.
Sprite& CAimLayer::use(Sprites& sprites, std::size_t index, const char* picture) {
    if (index == sprites.size())
        sprites.emplace_back(addChild(make<Sprite>(engine::format(picture, toInt(dotColor)))));
    sprites[index]->setVisible(true);
    return *sprites[index];
}
