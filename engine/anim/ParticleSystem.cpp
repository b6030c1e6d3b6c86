/*
 * Simulates and draws particles from a recipe read out of a property list. `advance` ages and
 * moves the living particles, removes the dead and then emits new ones; `draw` derives size,
 * colour and opacity from each particle's age without changing it. `owed` carries the particles
 * due but not yet emitted from step to step. Once emission has ended and the last particle is
 * gone, the system unschedules itself.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float MAX_PARTICLES = 600;
// Keeps life above 0 when the variance is larger than the middle value, since draw divides by it.
constexpr float SHORTEST_LIFE = 0.01f;
constexpr float SWAY_RADIANS_PER_SECOND = 2.2f;
/// An endless emitter is run ahead by one life, in this many steps.
constexpr int WARM_UP_STEPS = 24;

float eitherWay(float reach) {
    return effectsRandom().real(-reach, reach);
}

/// A number with its variance.
struct Varied {
    Varied(const Dictionary& file, const std::string& key, float fallback = 0)
        : middle(file.number(key, fallback)), variance(file.number(key + "Variance")) {}

    // A middle of 90 with a variance of 10 gives values between 80 and 100.
    float draw() const { return middle + eitherWay(variance); }

    float middle;
    float variance;
};

} // namespace

// Members are initialized in the order they are declared, and some defaults read earlier ones: all
// need `file`, startSize needs `image`, endSize needs `startSize` and endColor needs `startColor`.
// Keep that order when adding or moving a member.
struct ParticleSystem::Recipe {
    Dictionary file;
    Ref<SpriteFrame> image = loadPicture(file.text("image"));
    float rate = std::max(0.0f, file.number("rate"));
    float burst = file.number("burst");
    float duration = file.number("duration", -1);
    Varied life{file, "life", 1};
    Vec2 spread{file.number("spreadX"), file.number("spreadY")};
    Varied angle{file, "angle", 90};
    Varied speed{file, "speed"};
    Vec2 gravity{file.number("gravityX"), file.number("gravityY")};
    float drag = file.number("drag");
    Varied startSize{file, "startSize", image ? image->size.width : 0};
    float endSize = file.number("endSize", startSize.middle);
    Varied rotation{file, "rotation"};
    Varied spin{file, "spin"};
    Color startColor = parseColor(file.text("startColor")).value_or(WHITE);
    Color endColor = parseColor(file.text("endColor")).value_or(startColor);
    float startOpacity = file.number("startOpacity", OPAQUE);
    float endOpacity = file.number("endOpacity");
    float fadeIn = file.number("fadeIn");
    float sway = file.number("sway");
    bool additive = file.number("additive") != 0;
};

struct ParticleSystem::Particle {
    Vec2 position;
    Vec2 velocity;
    float life;
    float startSize;
    float rotation;
    float spin;
    float swayPhase;
    float age = 0;
};

ParticleSystem::ParticleSystem(std::string_view path)
    : recipe(std::make_unique<const Recipe>(Recipe{Dictionary::loadAsset(path).value_or(Dictionary{})})),
      owed(recipe->burst) {
    // An endless emitter without a burst begins with its particles already spread out: a life of 2
    // seconds is run in steps of 1/12 second. As such an emitter never stops emitting, these steps
    // cannot reach the removal in `advance`.
    for (int step = 0; recipe->duration < 0 && recipe->burst == 0 && step < WARM_UP_STEPS; ++step)
        advance(recipe->life.middle / WARM_UP_STEPS);
}

ParticleSystem::~ParticleSystem() = default;

std::size_t ParticleSystem::particleCount() const {
    return particles.size();
}

void ParticleSystem::onEnter() {
    schedule(&ParticleSystem::advance);
}

void ParticleSystem::emit() {
    // The values follow the order of Particle's members, with age left at 0. The random sway phase
    // keeps particles from swinging in step.
    particles.push_back({{eitherWay(recipe->spread.x), eitherWay(recipe->spread.y)},
                         Vec2{recipe->speed.draw(), 0}.rotated(toRadians(recipe->angle.draw())),
                         std::max(SHORTEST_LIFE, recipe->life.draw()),
                         recipe->startSize.draw(),
                         recipe->rotation.draw(),
                         recipe->spin.draw(),
                         eitherWay(PI)});
}

void ParticleSystem::advance(float dt) {
    // Held at 0 or above, since a long step would otherwise turn the particles round: a drag of 4
    // over 0.5 seconds gives -1.
    const float slowing = std::max(0.0f, 1 - recipe->drag * dt);
    for (Particle& particle : particles) {
        particle.age += dt;
        particle.velocity = (particle.velocity + recipe->gravity * dt) * slowing;
        particle.position += particle.velocity * dt;
    }
    // Done before emitting, so the dead make room under the limit, and draw finds no particle
    // whose age has reached its life.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (emitting) {
        // With a rate of 30 and steps of 1/60 second, half a particle is added each time, so one
        // appears every second step. What exceeds the free room is dropped, not saved up: with 590
        // alive, 25 owed become 10.
        owed = std::min(owed + recipe->rate * dt, MAX_PARTICLES - static_cast<float>(particles.size()));
        while (owed >= 1) {
            emit();
            --owed;
        }
        age += dt;
        // Checked after emitting, so a burst with a duration of 0 still comes out in the first
        // step.
        emitting = recipe->duration < 0 || age < recipe->duration;
    } else if (particles.empty()) {
        unschedule(&ParticleSystem::advance);
        // The last thing done here; nothing touches the node after it has been removed.
        if (removeWhenDone)
            removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const Transform& transform, const Paint& paint) {
    if (!recipe->image)
        return;
    // The picture's shape at a width of 1, so that scaling by `size` gives the width in points: 64
    // by 32 becomes 1 by 0.5.
    const Size shape = recipe->image->size * (1 / recipe->image->size.width);
    for (const Particle& particle : particles) {
        const float t = particle.age / particle.life;
        const float size = std::max(0.0f, mix(particle.startSize, recipe->endSize, t));
        // With a fadeIn of 0.2, t = 0.1 gives half. A fadeIn of 0 never gets to the division.
        const float appeared = t < recipe->fadeIn ? t / recipe->fadeIn : 1;
        const float alpha =
            paint.alpha * appeared * mix(recipe->startOpacity, recipe->endOpacity, t) / OPAQUE;
        // Added just for drawing and not to the stored position, so the swing does not build up in
        // the particle's movement.
        const Vec2 swing{recipe->sway * std::sin(particle.swayPhase + particle.age * SWAY_RADIANS_PER_SECOND),
                         0};
        const Transform pose = Transform::of(particle.position + swing, {size, size},
                                             particle.rotation + particle.spin * particle.age);
        renderer.drawFrame(
            *recipe->image, {-shape.center(), shape}, transform * pose,
            {mix(recipe->startColor, recipe->endColor, t) * paint.color, alpha, recipe->additive});
    }
}

} // namespace engine
