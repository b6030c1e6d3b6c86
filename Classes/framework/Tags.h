#pragma once

// Button tags travel as plain ints, so that a screen can add an enum of its own to these.

/// The tags of the shared dialogs' buttons. Those of the message dialogs are the MessageDialogTags.
namespace Tag {
enum : int {
    Close = 0,
    CloseGifting = 1,
    CloseSecondGifting = 2,
    CloseMagicChest = 4,
    CoinPackBase = 101, ///< Plus the row of BUY_MAGIC_IAPS, from 1 to 7.
    RestorePurchases = 109,
    SpinPackBase = 110, ///< Plus the pack, from 0 to 3.
    BuySmallPowerupPack = 114,
    BuyPermanentPowerup = 115,
    BuyBigPowerupPack = 116,
    OpenCoinShop = 117,
    OpenInviteIncentive = 118,
    RefillLives = 119,
    BuyInfiniteLives = 120,
    RaiseAndRefillLives = 121,
    RaiseMaxLives = 122,
    AskFriendsForLives = 124,
    RefillTickets = 125,
    BuyInfiniteTickets = 126,
    RaiseAndRefillTickets = 127,
    PuzzleToWheel = 129,
    BuyPuzzlePieces = 130,
    Leaderboard = 133,
    Dismiss = 134,
    ToggleSound = 135,
    ToggleNotifications = 136,
    Redeem = 137,
    SettingsDone = 138,
    CollectNotificationReward = 139,
    VideoToWheel = 142,
    PlayVideo = 143,
    MailboxAccept = 144,
    MailboxSelectAll = 145,
    MailboxSelectRow = 146,
    MailboxSocial = 147,
    RestartAfterLogin = 151,
    Acknowledge = 152,
    SpecialSaleOk = 154,
    SocialConnect = 155,
    VipOverview = 158,
    VipBenefits = 159,
    MagicChest = 165,
    BuySaleOffer = 166,
    GateAskFriends = 167,
    GateUnlockWithCoins = 168,
    CharacterGuide = 174,
    CharacterGuidePurchase = 175,
    InviteFriends = 178,
    CollectInviteReward = 179,
};
} // namespace Tag
