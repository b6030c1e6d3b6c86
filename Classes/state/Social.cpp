/*
 * Handles what arrives from friends and the server: pictures, life requests and answers to gifts.
 * Picture bytes are kept by id, while the texture made from them goes to the matching person. A
 * gift is first noted by awaitGift and changes the life count only when settleGift finds it again.
 * The daily message allowance is worked out from a count and the time of the last acceptance.
 */
#include "state/LCommon.h"
#include "state/SafeMath.h"
#include "state/TimeText.h"

#include <algorithm>

using namespace engine;

namespace {

/// Anything shorter is an error page or a stand-in, not a photo.
constexpr std::size_t SHORTEST_PICTURE = 2000;

/// Keeps a picture's bytes and gives its texture; null when it is too short or does not decode.
Texture* keepPicture(std::map<std::string, PictureBytes>& pictures, const std::string& id,
                     const std::uint8_t* bytes, std::size_t length) {
    // A picture that is too short leaves the bytes already stored under the id unchanged.
    if (length < SHORTEST_PICTURE)
        return nullptr;
    // The bytes are stored before decoding, so they stay even when the result is null.
    pictures[id].assign(bytes, bytes + length);
    return TextureCache::instance().add(id, {reinterpret_cast<const char*>(bytes), length});
}

// The first photo wins; later ones do not replace it. A null photo changes nothing.
void giveFirstPhoto(std::vector<tagFBFriend>& people, const std::string& id, Texture* photo) {
    const auto person = std::ranges::find(people, id, &tagFBFriend::id);
    if (person != people.end() && !person->photo)
        person->photo = photo;
}

// An index outside the list throws before anything is removed. Requests behind the removed one
// move down by one, so indices held for them no longer fit.
TReqInfo takeRequest(std::vector<TReqInfo>& requests, int index) {
    TReqInfo request = requests.at(index);
    requests.erase(requests.begin() + index);
    return request;
}

} // namespace

bool compScore(const tagFriendInfo* a, const tagFriendInfo* b) {
    // Equal scores must compare false both ways, as sorting requires a strict order.
    return a->score > b->score;
}

void LCommon::addFriendPicture(const std::string& id, const std::uint8_t* bytes, std::size_t length) {
    Texture* photo = keepPicture(friendPictures, id, bytes, length);
    if (const auto entry = friendMap.find(id); photo && entry != friendMap.end())
        entry->second.photo = photo;
}

void LCommon::addFBFriendPhoto(const std::string& id, const std::uint8_t* bytes, std::size_t length) {
    giveFirstPhoto(fbFriendList, id, keepPicture(fbPictures, id, bytes, length));
}

void LCommon::addFBServerUserPhoto(const std::string& id, const std::uint8_t* bytes, std::size_t length) {
    giveFirstPhoto(serverUserList, id, keepPicture(fbPictures, id, bytes, length));
}

TReqInfo LCommon::popLiveReqAtIndex(int index) {
    return takeRequest(liveReqList, index);
}

TReqInfo LCommon::popCollectAtIndex(int index) {
    return takeRequest(collectList, index);
}

void LCommon::awaitGift(GiftWay way, const std::string& requestText) {
    (way == GiftWay::Collected ? collectsAwaited : givesAwaited).push_back(requestText);
}

bool LCommon::settleGift(GiftWay way, const std::string& answerText) {
    const bool isCollected = way == GiftWay::Collected;
    std::vector<std::string>& awaited = isCollected ? collectsAwaited : givesAwaited;
    // An empty answer settles the oldest awaited gift, since awaitGift appends at the end. An
    // answer that matches nothing, or an empty list, returns false and leaves the counts alone.
    const auto request = answerText.empty() ? awaited.begin() : std::ranges::find(awaited, answerText);
    if (request == awaited.end())
        return false;

    // Each awaited entry is used up by one answer, so a repeated answer does not change the lives
    // twice.
    awaited.erase(request);
    addLiveCount(isCollected ? 1 : -1);
    addSaturating(isCollected ? receivelifeCount : sendlifeCount, 1);
    saveState();
    return true;
}

int LCommon::numberOfAcceptableMessages() const {
    // Whole days are compared, so the allowance is full again once the day number passes that of
    // the last acceptance.
    if (secDailyMessageAccepted / ONEDAY < getToday())
        return MAX_DAILY_MESSAGES;
    return MAX_DAILY_MESSAGES - std::clamp(cntDailyMessageAccepted, 0, MAX_DAILY_MESSAGES);
}

void LCommon::acceptMessages(int count) {
    // This must be read before the time below is renewed, or an earlier day's count would pass for
    // today's. On a new day it is 0.
    const int acceptedToday = MAX_DAILY_MESSAGES - numberOfAcceptableMessages();
    cntDailyMessageAccepted = std::min(acceptedToday + count, MAX_DAILY_MESSAGES);
    secDailyMessageAccepted = getTimeSec();
}
