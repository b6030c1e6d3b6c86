#pragma once

// Popup ids travel as plain ints, so that a screen can add an enum of its own to these.

/// What `CBaseLayer::onPopupClosed` is told. A tutorial popup's id is its tag.
namespace Popup {
enum : int {
    Plain = 0,
    SpinShop = 10,
    CoinShop = 11,
    PowerupShop = 13,
    Quests = 14,
    MagicChest = 15,
    LivesShop = 16,
    TicketsShop = 17,
    SpinResult = 18,
    LevelGate = 19,
    CharacterGuide = 21,
    InviteIncentive = 24,
};
} // namespace Popup
