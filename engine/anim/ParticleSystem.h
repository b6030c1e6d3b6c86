#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Emits short-lived pictures around its position, as a property list describes:
///
///     image                      a file or frame
///     rate, burst                particles a second, and at the very start
///     duration                   seconds of emission; below 0, the default, for ever and already under way
///     life                       seconds
///     spreadX, spreadY           half the width and height of the area where particles appear
///     angle, speed               degrees counter-clockwise from the right (default 90); points a second
///     gravityX, gravityY, drag   points a second squared; the fraction of its speed a particle loses a
///     second startSize, endSize         the width in points rotation, spin             degrees; degrees a
///     second startColor, endColor       "#rrggbb" startOpacity, endOpacity   0 to 255 (default 255 and 0)
///     fadeIn                     the fraction of its life in which a particle appears
///     sway                       points by which it swings from side to side
///     additive                   true for glows
///
/// life, angle, speed, startSize, rotation and spin vary either way by a key of that name plus "Variance".
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view path);
    ~ParticleSystem() override;

    /// Whether the node removes itself once it has stopped and its last particle is gone.
    void setRemoveWhenDone(bool removes) { removeWhenDone = removes; }
    std::size_t particleCount() const;

    void onEnter() override;

protected:
    void draw(Renderer& renderer, const Transform& transform, const Paint& paint) override;

private:
    struct Recipe;
    struct Particle;

    void advance(float dt);
    void emit();

    std::unique_ptr<const Recipe> recipe;
    std::vector<Particle> particles;
    float age = 0;
    float owed = 0;
    bool emitting = true;
    bool removeWhenDone = false;
};

} // namespace engine
