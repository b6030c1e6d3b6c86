#pragma once

#include "state/Social.h"

#include <map>
#include <string>
#include <vector>

/// Friends, their pictures and requests, and the jackpot standings. The lists are never saved.
struct SocialFields {
    std::map<std::string, tagFriendInfo> friendMap; ///< By id; the player is in it too.
    std::map<std::string, PictureBytes> friendPictures;
    std::map<std::string, PictureBytes> fbPictures;
    std::vector<tagFBFriend> fbFriendList;
    std::vector<tagFBFriend> serverUserList;

    std::vector<TReqInfo> liveReqList;          ///< Lives that the player was asked for.
    std::vector<TReqInfo> collectList;          ///< Lives to collect.
    std::vector<tagServerUser> requestUserList; ///< Users whom the player can ask for lives.
    std::vector<tagServerUser> giftUserList;    ///< Messages received.
    /// The texts of the collects and of the gifts sent to the host and not yet confirmed, oldest first.
    std::vector<std::string> collectsAwaited;
    std::vector<std::string> givesAwaited;
    bool isGiftRequestsAsked = false;
    int secDailyMessageAccepted = 0;
    int cntDailyMessageAccepted = 0;
    int acceptedFriendCount = 0;
    int sendFriendReqCount = 0;

    std::vector<tagJackpotUserInfo> jackpotUserList;
    tagJackpotUserInfo jackpotMyInfo;
    bool hasJackpotMyInfo = false;
    int scoreDailyJackpot = 0;
    bool jackpotFirstRewarded = false;
    int leaderboardScore = 0;

    /// The player's rank in the standings; -1 while it is unknown, and again once it has been reported.
    int& jackpotRank() { return jackpotMyInfo.extraValue; }
};
