#pragma once

#include "framework/CBaseLayer.h"
#include "state/Huts.h"

namespace engine {
class Armature;
}

/// The screen of the three mushroom huts, whose extra levels are earned by wins on the map, and of the one
/// slot that a won hut level fills with a chest.
///
/// A chest's reward is drawn and paid when its show ends. A chest that the player leaves during its show
/// stays ready to open on the next visit. Each group of operations names the file that implements it.
class MushroomHut : public CBaseLayer {
public:
    static constexpr int POPUP_CHEST_REWARD = 23;

    // MushroomHut.cpp

    static engine::Ref<engine::Scene> scene();
    ~MushroomHut() override;

    void onEnter() override;
    void onProcEvent(SceneEvent event, int value, const std::string& text) override;
    void onTimer() override;
    void onHostSilent() override;

    // HutTutorials.cpp

    bool onProcAfterClose(int buttonTag, int actionTag) override;
    void onPopupClosed(int popupId) override;

private:
    enum class ChestMotion { Resting, Arriving, Opening };

    // MushroomHut.cpp
    void initUI();
    void runStartUIAnimation();
    void showPrizeDlg();
    void onMushroomPlay(int tier);
    void onStartGame(int tier);
    void returnToMap();

    // HutTutorials.cpp
    void handleTutorials();
    void pointAt(Tutorial id, std::string_view buttonName);

    // HutChest.cpp
    static void preload();
    static void unloadChests();
    void updateChestStatus();
    void createChestArmature();
    /// In the armature's parent.
    engine::Vec2 chestHome() const;
    engine::Vec2 screenCenterForChest() const;
    void setActiveChest();
    void runActiveChestAnimate();
    void endActiveChestAnimate();
    void onOpenMushroomChest();
    void onPayForChest();
    void runMushroomChestAnimation();
    void onCloseMushroomChest();
    void onArmatureMovementEvent(const std::string& movement);
    void runMushroomChestRewardAnim();
    /// Draws the reward, grants it and empties the slot.
    MushroomAnimationInfo emptyChest();
    void showResultPopup();

    Widget* layout = nullptr;
    engine::Armature* chestArmature = nullptr;
    ChestMotion chestMotion = ChestMotion::Resting;
    bool isAwaitingLevel = false;
};
