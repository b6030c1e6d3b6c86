#pragma once

#include "framework/CBaseLayer.h"

/// How much longer the screen stays after a loading step that took `elapsedSeconds`: a quick step is made up
/// to two seconds, so that the screen does not flash by. A step that took no measurable time, or two seconds
/// or more, adds nothing.
float extraLoadingWait(float elapsedSeconds);

/// The first screen of every launch. It sends the requests that the map needs early, loads the metadata and
/// the bubbles' animations, and fades to the regular map without waiting for any answer.
class CSplashScene : public CBaseLayer {
public:
    static engine::Ref<engine::Scene> scene();
    /// The start screen while it is on stage, else null.
    static CSplashScene* getInstance() { return instance; }

    CSplashScene();

    void onEnter() override;
    void onExit() override;
    void onProcEvent(SceneEvent event, int value, const std::string& text) override;

private:
    void loadGameData();
    void transitScene();
    void showLoadingProc() { showIndicator(); }

    static inline CSplashScene* instance = nullptr;

    engine::Node* const background;
    engine::Node* const splash;
    bool hasReloaded = false;
};
