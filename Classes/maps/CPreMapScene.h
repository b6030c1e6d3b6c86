#pragma once

#include "framework/CBaseLayer.h"
#include "state/Kinds.h"

#include <optional>

/// A short stop on the way to a map. It shows the current world while the textures of the screen that was
/// left are dropped, and then goes where `g_sceneTransitionType` says.
class CPreMapScene : public CBaseLayer {
public:
    static engine::Ref<engine::Scene> scene();
    CPreMapScene();

    void onEnterTransitionDidFinish() override;

private:
    void transitScene();
};

/// Where the transition screen leads; nowhere when no screen has said so.
std::optional<ScreenId> screenAfterTransition(SceneTransition type, MapMode mode);
