#pragma once

#include "framework/CBaseLayer.h"

/// The title menu: Play, which leads to the character selection, the social login and more games.
class CMainMenuLayer : public CBaseLayer {
public:
    static engine::Ref<engine::Scene> scene();
    CMainMenuLayer();

    void onEnter() override;
    void onProcEvent(SceneEvent event, int value, const std::string& text) override;

private:
    void refreshConnectButton();
    void onPlay();
    void onFBConnect() { FBConnect(); }
    static void onMore();

    Widget* const layout;
};
