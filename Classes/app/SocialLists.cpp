/*
 * Takes in the friend, life, gift and jackpot data that arrives as delimited text or as a picture
 * payload, and stores it in the shared game state. Text is split into records, each record becomes
 * a typed row, and the AppShell receivers then tell the current scene what changed; the bridge
 * setters only store. Data also flows back out: new senders of lives cause picture requests, and
 * sendLives reports the users chosen from the gift list.
 */
#include "app/AppShell.h"

#include "app/Host.h"
#include "app/Records.h"
#include "state/GameState.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// The counts given to splitRecords for each kind of record. Code that reads a record indexes its
// fields up to one less than its count, so a new field needs both changed together.
constexpr std::size_t FRIEND_FIELDS = 3;
constexpr std::size_t LIFE_FIELDS = 3;
constexpr std::size_t USER_FIELDS = 5;
constexpr std::size_t JACKPOT_FIELDS = 7;

/// A friend's progress is its level times this, plus a counter.
constexpr std::uint32_t PROGRESS_PER_LEVEL = 1 << 24;

struct Picture {
    std::string ownerId;
    std::string_view image;
};

// The payload is a 4-byte id length in the machine's byte order, the id, then the image. With a
// length of 12 and an id length of 3, the id takes 3 bytes and the image the remaining 5. The
// returned image is a view into the payload and must not outlive it.
std::optional<Picture> parsePicture(std::string_view payload, int length) {
    std::uint32_t idLength = 0;
    // The cmp functions compare by value, so a negative length is refused here and not converted
    // to a huge unsigned one.
    if (std::cmp_less(length, sizeof idLength) || std::cmp_greater(length, payload.size()))
        return std::nullopt;
    std::memcpy(&idLength, payload.data(), sizeof idLength);
    const std::string_view body = payload.substr(sizeof idLength, length - sizeof idLength);
    if (idLength > body.size())
        return std::nullopt;
    const std::string_view id = body.substr(0, idLength);
    // The id ends at its first NUL, if it holds one; without one, find returns npos and the whole
    // id is taken.
    return Picture{std::string(id.substr(0, id.find('\0'))), body.substr(idLength)};
}

// Turns the marker for a blank field into an empty string, so later code needs to test only for
// emptiness.
std::string unlessBlank(const std::string& field) {
    return field == BLANK_FIELD ? "" : field;
}

/// Replaces a list of lives, and asks for its senders' pictures. A text without records changes nothing.
void receiveLives(const std::string& text, std::vector<TReqInfo>& list, SceneEvent event) {
    const std::vector<Record> records = splitRecords(text, LIFE_FIELDS);
    if (records.empty())
        return;
    list.clear();
    for (const Record& fields : records) {
        const TReqInfo life{.senderId = fields[1], .senderName = fields[2], .requestId = fields[0]};
        list.push_back(life);
        // The insertion succeeds only for a sender without an entry, and the empty entry it leaves
        // marks the picture as asked for. Several lives from one sender therefore cause one
        // request.
        if (gameState().friendPictures.try_emplace(life.senderId).second)
            AppShell::app->sendMessageToNative(Request::FriendPicture, life.senderId);
    }
    AppShell::app->sendEventToCurrentScene(event);
}

std::vector<tagServerUser> parseUsers(const std::string& text) {
    std::vector<tagServerUser> users;
    for (const Record& fields : splitRecords(text, USER_FIELDS)) {
        // The record's order differs from the struct's: number, selected, kind, name, social id.
        users.push_back({.userNumber = textToInt(fields[0]),
                         .socialId = unlessBlank(fields[4]),
                         .userName = fields[3],
                         .kind = textToInt(fields[2]),
                         .selected = textToInt(fields[1]) != 0});
    }
    return users;
}

/// Reads every field but the last, the group's highest level.
tagJackpotUserInfo parseStanding(const Record& fields, int maxLevel) {
    const int group = textToInt(fields[4]);
    // The group comes from outside and indexes the prize table, so one beyond either end gets a
    // prize of 0.
    const bool hasPrize = group >= 0 && group < std::ssize(JACKPOT_GROUP_PRIZE);
    return {.prize = hasPrize ? JACKPOT_GROUP_PRIZE[group] : 0,
            .group = group,
            .extraValue = textToInt(fields[5]),
            .userNumber = textToInt(fields[0]),
            .score = textToInt(fields[3]),
            .maxLevel = maxLevel,
            .socialId = unlessBlank(fields[1]),
            .name = fields[2]};
}

} // namespace

void AppShell::receivedFriendPicture(Answer id, const std::string& payload, int length) {
    const auto picture = parsePicture(payload, length);
    // A malformed payload stores nothing and sends no event.
    if (!picture)
        return;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(picture->image.data());
    if (id == Answer::FriendPicture) {
        gameState().addFriendPicture(picture->ownerId, bytes, picture->image.size());
        sendEventToCurrentScene(SceneEvent::FriendsChanged);
    } else if (id == Answer::SocialFriendPhoto) {
        gameState().addFBFriendPhoto(picture->ownerId, bytes, picture->image.size());
        sendEventToCurrentScene(SceneEvent::SocialFriendPhoto);
    } else {
        gameState().addFBServerUserPhoto(picture->ownerId, bytes, picture->image.size());
        sendEventToCurrentScene(SceneEvent::ServerUserPhoto);
    }
}

void AppShell::receivedFriendList(const std::string& text) {
    if (text.empty())
        return;
    for (const Record& fields : splitRecords(text, FRIEND_FIELDS)) {
        const tagFriendInfo newcomer{.name = fields[1], .id = fields[0]};
        // A friend already known keeps the stored name; only a new one is inserted from the
        // record.
        tagFriendInfo& known = gameState().friendMap.try_emplace(newcomer.id, newcomer).first->second;
        const std::uint32_t progress = textToUnsigned(fields[2]);
        // A progress of 50331655 is 3 * 16777216 + 7, so level 3 and counter 7. Each part is
        // raised separately and never lowered, so an older report cannot take progress back.
        known.level = std::max(known.level, static_cast<int>(progress / PROGRESS_PER_LEVEL));
        known.packedLow = std::max(known.packedLow, static_cast<int>(progress % PROGRESS_PER_LEVEL));
    }
    sendEventToCurrentScene(SceneEvent::FriendsChanged);
}

void AppShell::receivedLiveReqList(const std::string& text) {
    receiveLives(text, gameState().liveReqList, SceneEvent::LifeRequests);
}

void AppShell::receivedCollectLiveList(const std::string& text) {
    receiveLives(text, gameState().collectList, SceneEvent::LivesToCollect);
}

void AppShell::sendLives() {
    const auto getsLife = [](const tagServerUser& user) {
        return user.selected && user.kind == USER_ASKS_FOR_LIFE;
    };
    std::string numbers;
    // The numbers are collected before the erase below, which removes the same users and so keeps
    // a second call from naming them again. Each number is followed by a separator, the last one
    // too.
    for (const tagServerUser& user : gameState().giftUserList) {
        if (getsLife(user))
            numbers += toString(user.userNumber) + FIELD_SEPARATOR;
    }
    std::erase_if(gameState().giftUserList, getsLife);
    sendMessageToNative(Request::SendLives, numbers);
}

void bridge::setGiftUsers(const std::string& records) {
    gameState().giftUserList = parseUsers(records);
}

void bridge::setRequestUsers(const std::string& records) {
    gameState().requestUserList = parseUsers(records);
}

void bridge::setJackpotStandings(const std::string& records) {
    gameState().jackpotUserList.clear();
    for (const Record& fields : splitRecords(records, JACKPOT_FIELDS))
        gameState().jackpotUserList.push_back(parseStanding(fields, textToInt(fields[6])));
}

void bridge::setJackpotOwnRank(const std::string& record) {
    const Record fields = splitString(record, FIELD_SEPARATOR);
    // Six fields are enough at this point, because parseStanding reads no further than index 5.
    if (fields.size() < JACKPOT_FIELDS - 1)
        return;
    // Only the last group, which has no upper end, needs the last field.
    int maxLevel = jackpotMaxLevelNumberInGroup(textToInt(fields[4]));
    if (maxLevel == -1) {
        if (fields.size() < JACKPOT_FIELDS)
            return;
        maxLevel = textToInt(fields[6]);
    }
    gameState().jackpotMyInfo = parseStanding(fields, maxLevel);
    gameState().hasJackpotMyInfo = true;
}
