/*
 * Shows the world background, waits 0.2 seconds once its entry transition has finished, drops
 * unused textures and opens the map that `g_sceneTransitionType` and the map mode lead to. The
 * type is only read here, so that the regular map can still see an image switch in it.
 */
#include "maps/CPreMapScene.h"

#include "maps/HudParts.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr float STAY_SECONDS = 0.2f;

ScreenId homeOf(MapMode mode) {
    switch (mode) {
    case MapMode::Vip:
        return ScreenId::VipMap;
    case MapMode::MushroomHut:
        return ScreenId::Hut;
    case MapMode::Halloween:
        return ScreenId::HalloweenMap;
    case MapMode::Xmas:
        return ScreenId::XmasMap;
    case MapMode::Valentine:
        return ScreenId::ValentineMap;
    // The boss battle ends up here as well, which fits, since it is started from the regular map.
    default:
        return ScreenId::RegularMap;
    }
}

} // namespace

std::optional<ScreenId> screenAfterTransition(SceneTransition type, MapMode mode) {
    switch (type) {
    case SceneTransition::SwitchMapImage:
    case SceneTransition::FromValentineMap:
        return ScreenId::RegularMap;
    case SceneTransition::FromGame:
    case SceneTransition::FromPreGame:
        return homeOf(mode);
    case SceneTransition::ToValentineMap:
        return ScreenId::ValentineMap;
    default:
        return {};
    }
}

Ref<Scene> CPreMapScene::scene() {
    return sceneHolding(make<CPreMapScene>());
}

CPreMapScene::CPreMapScene() {
    const Vec2 center{SC_WIDTH_HALF, SC_HEIGHT_HALF};
    addPicture(*actionBarLayer, WORLDIMG("world_bg.png"), center, SC_BG_SCALE);
    if (gameState().mapMode == MapMode::Valentine)
        addPicture(*actionBarLayer, "Image/world/valentine_w0/mask.png", center, SC_BG_SCALE);
}

// Until the transition has finished, the old screen may still hold its textures, and purging them
// would free nothing.
void CPreMapScene::onEnterTransitionDidFinish() {
    CBaseLayer::onEnterTransitionDidFinish();
    scheduleOnce(&CPreMapScene::transitScene, STAY_SECONDS);
}

void CPreMapScene::transitScene() {
    TextureCache::instance().purgeUnused();
    // `None` yields no screen, and the scene then stays where it is.
    if (const auto next = screenAfterTransition(g_sceneTransitionType, gameState().mapMode))
        changeScreen(*next);
}
