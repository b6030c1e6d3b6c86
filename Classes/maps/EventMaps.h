#pragma once

#include "maps/MapScreen.h"

/// What the VIP map and the three seasonal maps share: few buttons, a way back to the regular map, and a play
/// button for the current level.
class EventMap : public MapScreen {
public:
    void onEnter() override;

protected:
    using MapScreen::MapScreen;

    void initUI() override;
    void onClicked(int buttonTag) override;
    void openNextScreen() override;
    virtual ScreenId nextScreen() const { return ScreenId::PreGame; }
    virtual void goBack();
};

/// One more of its levels opens every day, and a sign counts down to it.
class CHalloweenLevelSelect : public EventMap {
public:
    static engine::Ref<engine::Scene> scene();
    CHalloweenLevelSelect() : EventMap(MapMode::Halloween) {}

    void onTimer() override;

private:
    void initUI() override;
    void initLevelUnlockTimeFrame();

    Widget* unlockFrame = nullptr;
};

class CXmasLevelSelect : public EventMap {
public:
    static engine::Ref<engine::Scene> scene();
    CXmasLevelSelect() : EventMap(MapMode::Xmas) {}
};

/// It is entered and left through the transition screen.
class ValentineLevelSelect : public EventMap {
public:
    static engine::Ref<engine::Scene> scene();
    ValentineLevelSelect() : EventMap(MapMode::Valentine) {}

private:
    void goBack() override;
};

class CVipLevelSelect : public EventMap {
public:
    static engine::Ref<engine::Scene> scene();
    CVipLevelSelect() : EventMap(MapMode::Vip) {}

private:
    void initUI() override;
    ScreenId nextScreen() const override;
};
