/*
 * Plays two particle bursts that are siblings of the node, so the node needs a parent, and they
 * stay where it stood at the call.
 */
#include "engine/anim/ParticleSystem.h"
#include "framework/CBaseLayer.h"

using namespace engine;

void CBaseLayer::runStarGlowAnimation(Node* node) {
    constexpr int Z_GLOW = 10;
    const auto addBurst = [node](std::string_view file, Vec2 offset) {
        ParticleSystem* burst = node->getParent()->addChild(make<ParticleSystem>(file), Z_GLOW);
        burst->setPosition(node->getPosition() + offset);
        burst->setRemoveWhenDone(true);
    };
    addBurst("Image/game/particles/sglow1.plist", {0, 15});
    addBurst("Image/game/particles/sglow2.plist", {});
}
