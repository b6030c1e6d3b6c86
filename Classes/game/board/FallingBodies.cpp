/*
 * Lets bubbles tumble in a small Box2D world and copies the result back to them. The constructor
 * builds the walls, add() pairs a body with a bubble, and step(), called once per frame, advances
 * the world and then moves each bubble to its body. Positions are divided by PW_SC_RATIO on the
 * way into the world and multiplied by it on the way out.
 */
#include "game/board/FallingBodies.h"

#include "state/RandomDraw.h"
#include "state/ScreenMetrics.h"

#include <box2d/box2d.h>

using namespace engine;

namespace {

constexpr float GRAVITY = -25;
constexpr int SOLVER_ITERATIONS = 10;
constexpr float WALL_FRICTION = 0.2f;
constexpr float BUBBLE_DENSITY = 0.4f;
constexpr float BUBBLE_FRICTION = 1;

b2Vec2 toWorld(Vec2 point) {
    return {point.x / PW_SC_RATIO, point.y / PW_SC_RATIO};
}

void addWall(b2Body& walls, Vec2 from, Vec2 to) {
    b2EdgeShape edge;
    edge.SetTwoSided(toWorld(from), toWorld(to));
    b2FixtureDef fixture;
    fixture.shape = &edge;
    fixture.friction = WALL_FRICTION;
    walls.CreateFixture(&fixture);
}

} // namespace

FallingBodies::FallingBodies(Rect box) : world(std::make_unique<b2World>(b2Vec2(0, GRAVITY))) {
    const b2BodyDef fixed;
    b2Body& walls = *world->CreateBody(&fixed);
    const Vec2 topLeft{box.minX(), box.maxY()};
    const Vec2 topRight{box.maxX(), box.maxY()};
    addWall(walls, box.origin(), topLeft);
    addWall(walls, topLeft, topRight);
    addWall(walls, topRight, {box.maxX(), box.minY()});
}

// Defined here because the header only declares b2World, and unique_ptr needs the complete type to
// delete it.
FallingBodies::~FallingBodies() = default;

void FallingBodies::add(CBubble& bubble, Vec2 impulse) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = toWorld(bubble.getPosition());
    b2Body* body = world->CreateBody(&definition);

    b2CircleShape ball;
    ball.m_radius = CBubble::SIZE / 2 / PW_SC_RATIO;
    b2FixtureDef fixture;
    fixture.shape = &ball;
    fixture.density = BUBBLE_DENSITY;
    fixture.friction = BUBBLE_FRICTION;
    // Each bubble bounces a little differently, keeping between 0.7 and 1.0 of its speed.
    fixture.restitution = getRandRange(7, 10) * 0.1f;
    body->CreateFixture(&fixture);

    // Comes after the fixture, whose density gives the body its mass; the same impulse moves a
    // heavier body less.
    body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
    fallers.push_back({body, &bubble});
}

std::vector<CBubble*> FallingBodies::step(float dt, float floor) {
    world->Step(dt, SOLVER_ITERATIONS, SOLVER_ITERATIONS);

    std::vector<CBubble*> fallen;
    for (auto& [body, bubble] : fallers) {
        // The link may have become empty since the last step. Such a body is destroyed below
        // without anything being returned for it.
        if (bubble) {
            bubble->setPosition(Vec2(body->GetPosition().x, body->GetPosition().y) * PW_SC_RATIO);
            // Box2D counts angles counter-clockwise in radians, the node clockwise in degrees.
            bubble->setRotation(-toDegrees(body->GetAngle()));
            // A shot thrown from a low launcher starts below the floor.
            if (bubble->getPosition().y >= floor || body->GetLinearVelocity().y > 0)
                continue;
            fallen.push_back(bubble);
        }
        // A null body marks the entry for erase_if below; erasing it here would upset the running
        // loop.
        world->DestroyBody(std::exchange(body, nullptr));
    }
    std::erase_if(fallers, [](const Faller& faller) { return !faller.body; });
    return fallen;
}
