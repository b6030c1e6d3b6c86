#pragma once

#include "state/Constants.h"

#include <array>
#include <string>

extern const std::array<std::string, CHARA_COUNT> CHARA_NAME;
extern const std::array<std::string, 10> CHARA_ANIM_NAME;
/// By BOOST_TYPE.
extern const std::array<std::string, 10> BOOST_NAME;
/// By LEVEL_TYPE.
extern const std::array<std::string, 6> LEVEL_TYPE_LABELS;
/// The names of the built-in friends.
extern const std::array<std::string, 6> LOCAL_FRIEND;
/// The animations that praise a shot.
extern const std::array<std::string, 5> GAME_ANIM_MSG_POP;

// The words of level goals.
extern const std::array<std::string, 8> STR_COLORS;
extern const std::array<std::string, 12> STR_TYPES;
extern const std::array<std::string, 6> STR_ACTIONS;

inline constexpr const char* TICKET_IMAGE = "Image/mushroom/items/ticket1.png";

/// A prize of the wheels, as their list of prizes shows it.
struct tagSpinItemDescription {
    std::string name;
    std::string amount;
    std::string image;
    std::string description;
};

extern const std::array<tagSpinItemDescription, 27> SPIN_ALL_ITEMS;

// By the wheels' prize kind.
extern const std::array<std::string, 17> ITEM_NAMES;
extern const std::array<std::string, 7> ITEM_IMAGES;
extern const std::array<std::string, 16> ITEM_ACTION_NAMES;
