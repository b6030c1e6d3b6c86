#pragma once

#include <string>

/// News for the screen on stage. Most are a host's answer passed on; the rest are raised by the screens.
enum class SceneEvent : int {
    SmallPowerupPackBought = 114,
    BigPowerupPackBought = 116,
    FriendsChanged = 1001,
    SocialFriendPhoto = 1002,
    ServerUserPhoto = 1003,
    PushReceived = 1004,
    LoginChanged = 1005,
    LifeRequests = 1006,
    LivesToCollect = 1007,
    LifeCollected = 1008,
    LifeGiven = 1009,
    RatingRewarded = 1010,
    LevelData = 1011, ///< The value is 1 when the level is in its table, 0 when the download failed.
    HutLevelUnavailable = 1012,
    SpawnParameters = 1013,
    UsePowerup = 1014,
    CoinPackBought = 1015,
    GoldenPassBought = 1016,
    GoldenPassNotBought = 1017,
    LocalNotificationOpened = 1018,
    VersionChecked = 1019,
    VideoUnavailable = 1020,
    VideoFinished = 1021,
    SocialFriends = 1022,
    UserInfo = 1023,
    Mailbox = 1024,
    LivesAskedFor = 1025,
    LivesSent = 1026,
    LevelShots = 1027, ///< The value is the level's shot count.
    JackpotScore = 1028,
    JackpotTopRank = 1029,
    SaveRestored = 1030, ///< The host's copy of the save has taken the place of the state.
};

/// How the application reaches a screen without knowing its class. Events go to the first child of the
/// running scene that implements this.
class SceneEventHandler {
public:
    virtual void onProcEvent(SceneEvent event, int value, const std::string& text) = 0;
    virtual void orientationChangedCallback() {}
    /// The game goes to the background, where it may be ended; it is saved next.
    virtual void willEnterBackground() {}

protected:
    ~SceneEventHandler() = default;
};
