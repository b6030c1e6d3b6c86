#pragma once

#include "engine/core/Format.h"
#include "engine/core/Geometry.h"

// The places, layers and pictures that several files of the game screen share.

constexpr engine::Vec2 holePos{210, 2};
constexpr engine::Vec2 nextBubblePos{holePos.x - 67, 65};
constexpr engine::Vec2 candiBubblePos{260, 40};
constexpr engine::Vec2 foresight1Pos{70, 77};
constexpr engine::Vec2 foresight2Pos{18, 85};
constexpr float FORESIGHT_SCALE = 0.65f;

/// With this many shots left, or fewer, the avatar worries.
constexpr int FEW_SHOTS = 5;
constexpr float MUSIC_VOLUME = 0.1f;

/// Within the action-bar layer.
enum PlayZOrder { FIREWORKS_Z = 1, AVATAR_Z, SHOOTER_Z, BOARD_Z, EXPLOSION_Z = 6 };
/// Within the shooter layer.
enum ShooterZOrder { LEG_Z = 3, HOLE_COVER_Z = 5, CHUTE_Z = 10, QUEUE_Z = 20, RAIL_Z = 30, FLYING_Z = 40 };
/// Within the popup layer, below every popup.
enum OverlayZOrder { HUD_Z = -3, BANNER_Z = -2 };

constexpr const char* SHOTS_FONT = "Image/fonts/Myriadpro76_white.fnt";

inline std::string boostPicture(int type) {
    return engine::format("Image/boosts/boost_%d.png", type);
}

/// What the names of the praise armatures and of their files begin with.
constexpr const char* PRAISE_PREFIX = "Amt_PopMsg_";
