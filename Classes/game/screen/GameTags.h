#pragma once

/// The tags of the game screen's own buttons.
namespace GameTag {
enum : int {
    UseGoldenPass = 132,
    GetCoins = 200,
    BuyBoost = 201, ///< The action tag is the BOOST_TYPE.
    AcceptLoss = 202,
    BuyExtraShots = 203, ///< The action tag is the row of g_extra_bubbles_info.
    Next = 204,
    OfferGoldenPass = 205,
    Home = 206,
    Retry = 207,
    AskToRestart = 208,
    AskToExit = 209,
    Settings = 210,
    Resume = 211,
    MoreGames = 212,
    Exit = 213,
    Restart = 214,
    KeepPlaying = 215,
    Share = 220,
    ShareToFeed = 221,
    ShareByMessage = 222,
};
} // namespace GameTag

/// The ids of its popups.
namespace GamePopup {
enum : int {
    ExtraShots = 500,
    GoldenPass = 501,
    BuyBoost = 502,
    Pause = 503,
    ConfirmExit = 504,
    BossTargets = 506,
    BossResult = 507,
};
} // namespace GamePopup
