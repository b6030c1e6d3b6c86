/*
 * Makes screens by id through a table of factories, and finds the one on stage. A screen has to be
 * registered before it can be made.
 */
#include "framework/Screens.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "framework/CBaseLayer.h"

#include <map>

using namespace engine;

namespace {

std::map<ScreenId, SceneFactory>& factories() {
    // Built on first use, so a screen may register during static initialisation, whatever the
    // order.
    static std::map<ScreenId, SceneFactory> table;
    return table;
}

} // namespace

void registerScreen(ScreenId id, SceneFactory factory) {
    factories()[id] = factory;
}

Ref<Scene> makeScene(ScreenId id) {
    // An unknown id adds an empty entry here, which the check below catches.
    const SceneFactory factory = factories()[id];
    if (!factory) {
        logError("Screen %d is not registered", id);
        return nullptr;
    }
    return factory();
}

Ref<Scene> sceneHolding(const Ref<CBaseLayer>& screen) {
    auto scene = make<Scene>();
    scene->addChild(screen);
    return scene;
}

CBaseLayer* runningScreen() {
    const Scene* scene = Director::instance().getRunningScene();
    if (!scene)
        return nullptr;
    for (const Ref<Node>& child : scene->getChildren()) {
        // Only direct children are searched, which is where sceneHolding puts a screen.
        if (auto* screen = dynamic_cast<CBaseLayer*>(child.get()))
            return screen;
    }
    return nullptr;
}
