#pragma once

#include "engine/scene/Layer.h"

class CBaseLayer;

/// Names a screen to code that cannot see its class.
enum class ScreenId {
    Start,
    Transition,
    RegularMap,
    VipMap,
    HalloweenMap,
    XmasMap,
    ValentineMap,
    PreGame,
    Game,
    Wheel,
    Hut,
    MainMenu,
    CharacterSelection,
};

/// How the host knows a screen. The start and transition screens have none.
enum SceneId : int {
    SCENE_NONE = 0,
    SCENE_MAIN_MENU = 1000,
    SCENE_CHARACTER_SELECTION,
    SCENE_REGULAR_MAP,
    SCENE_WHEEL,
    SCENE_PRE_GAME,
    SCENE_GAME,
    SCENE_VIP_MAP,
    SCENE_HALLOWEEN_MAP,
    SCENE_XMAS_MAP,
    SCENE_VALENTINE_MAP,
    SCENE_HUT,
};

/// The SceneId that the spin wheel returns to.
inline int DailySpin_PreviousScreen = SCENE_NONE;

/// Why the transition screen is shown, which decides where it leads.
enum class SceneTransition { None, SwitchMapImage, FromGame, FromPreGame, ToValentineMap, FromValentineMap };

/// Set just before changing to `ScreenId::Transition`.
inline SceneTransition g_sceneTransitionType = SceneTransition::None;

/// Cleared before the character selection opens.
inline bool IS_ANIMAL_SELECTED = false;

/// Makes a plain scene that holds a new screen, as each screen's `scene()` does.
using SceneFactory = engine::Ref<engine::Scene> (*)();

void registerScreen(ScreenId id, SceneFactory factory);
/// Null, and logged, for a screen that was not registered.
engine::Ref<engine::Scene> makeScene(ScreenId id);
/// A plain scene with `screen` as its only child.
engine::Ref<engine::Scene> sceneHolding(const engine::Ref<CBaseLayer>& screen);
/// The screen on stage; null when there is none.
CBaseLayer* runningScreen();
