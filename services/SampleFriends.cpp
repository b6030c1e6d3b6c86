/*
 * Acts as a social network of four fixed friends. `serve` handles login and the requests that are
 * answered even when logged out; the rest reach `serveConnected` only while the stored connection
 * flag is set. What may happen once a day is remembered as a day number in the user defaults, and
 * what may happen once a run is remembered in members. Lists are handed to the bridge in posted
 * deliveries, queued ahead of the answer that goes with them.
 */
#include "services/SampleFriends.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefaults.h"
#include "services/Fields.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace engine;

namespace {

struct Friend {
    int userNumber;
    /// The social id, and the name of the friend's picture.
    const char* id;
    const char* name;
    // Counted from zero: the standings add one, so 4 is shown as 5.
    int level;
    int jackpotScore;
};

constexpr std::array<Friend, 4> FRIENDS{{
    {101, "sample_sally", "Sample Sally", 4, 9500},
    {102, "demo_dan", "Demo Dan", 11, 21000},
    {103, "pretend_pia", "Pretend Pia", 27, 38500},
    {104, "madeup_max", "Made-up Max", 63, 56000},
}};

// Must differ from the friends' numbers, because `serveJackpot` finds the player's own record by
// it.
constexpr int PLAYER_NUMBER = 100;
constexpr char PLAYER_ID[] = "sample_player";

// The values are written into the mailbox records as 0 and 1, so the order matters.
enum MessageKind { ASKS_FOR_LIFE, SENT_LIFE };

/// A friend's progress is packed with the level above this many bits.
constexpr int PROGRESS_LEVEL_SHIFT = 24;
constexpr std::int64_t SECONDS_PER_DAY = 86400;

constexpr char CONNECTED_KEY[] = "services.connected";
// The days on which these last happened.
constexpr char LIFE_GIVEN_KEY[] = "services.life_given_day";
constexpr char LIFE_COLLECTED_KEY[] = "services.life_collected_day";
constexpr char MAIL_DELIVERED_KEY[] = "services.mail_delivered_day";

void remember(const char* key, std::int64_t value) {
    UserDefaults::instance().setInteger(key, value);
    UserDefaults::instance().flush();
}

bool isPlayerConnected() {
    return UserDefaults::instance().getInteger(CONNECTED_KEY) != 0;
}

// Counts whole days of the clock: second 86399 is in day 0 and 86400 in day 1.
std::int64_t today() {
    return clock::nowSeconds() / SECONDS_PER_DAY;
}

// A key never set reads as -1, which is not today. `AskForLives` stores -1 to get the same result.
bool happenedToday(const char* key) {
    return UserDefaults::instance().getInteger(key, -1) == today();
}

/// The friends take turns from day to day.
const Friend& friendOfTheDay(int offset) {
    // Offsets 0 to 3 give four different friends on any one day. On day 20000 offset 0 is the
    // first friend and offset 1 the second; on the next day offset 0 is the second.
    return FRIENDS[static_cast<std::size_t>(today() + offset) % FRIENDS.size()];
}

std::string lifeRecord(const char* requestId, const Friend& sender) {
    return engine::format("%s|%s|%s^", requestId, sender.id, sender.name);
}

// The name comes before the id here, the other way round from `lifeRecord`. A life sent by the
// first friend reads "101|0|1|Sample Sally|sample_sally^".
std::string mailboxRecord(const Friend& sender, MessageKind kind) {
    return engine::format("%d|0|%d|%s|%s^", sender.userNumber, kind, sender.name, sender.id);
}

// Four length bytes, then the owner's id, a zero byte and the image. The length includes the zero:
// "sample_sally" has 12 characters, so the payload starts 0, 0, 0, 13. Only the last length byte
// is filled, so an id may have at most 254 characters.
std::vector<std::uint8_t> picturePayload(const std::string& ownerId, const std::string& image) {
    std::vector<std::uint8_t> payload{0, 0, 0, static_cast<std::uint8_t>(ownerId.size() + 1)};
    for (const char byte : ownerId + '\0' + image)
        payload.push_back(static_cast<std::uint8_t>(byte));
    return payload;
}

} // namespace

void SampleFriends::serve(Request request, const std::string& text, int value) {
    switch (request) {
    case Request::SocialLogin:
        return setConnected(value != 0);
    case Request::InitialSettings:
        // The connection outlasts a run. No screen is up yet, so the player is not greeted again.
        if (isPlayerConnected())
            outbox.answer(Answer::LoginState, "", 1);
        return;
    // A screen waits for each of the next three behind its busy indicator.
    case Request::SocialFriends:
        return outbox.answer(Answer::SocialFriends, "", 1);
    case Request::SendLives:
        return outbox.answer(Answer::LivesSent, "", 1);
    case Request::AskForLives:
        remember(MAIL_DELIVERED_KEY, -1); // They reply by the next delivery.
        outbox.post([] { bridge::setRequestUsers(""); });
        outbox.answer(Answer::LifeRequested, "", 1);
        return outbox.answer(Answer::LivesAskedFor, "", 1);
    default:
        // Without a connection these requests get no answer.
        if (isPlayerConnected())
            serveConnected(request, text, value);
    }
}

void SampleFriends::setConnected(bool isConnected) {
    remember(CONNECTED_KEY, isConnected);
    if (isConnected) {
        outbox.answer(Answer::MyProfile, PLAYER_ID);
    } else {
        // The lists are emptied before the login state goes out, since deliveries keep their
        // order.
        outbox.post([] {
            bridge::setGiftUsers("");
            bridge::setRequestUsers("");
            bridge::setJackpotStandings("");
        });
    }
    outbox.answer(Answer::LoginState, "", isConnected);
}

void SampleFriends::serveConnected(Request request, const std::string& text, int value) {
    switch (request) {
    case Request::FriendProgress:
        return serveProgress();
    case Request::FriendPicture:
        return servePicture(Answer::FriendPicture, text);
    case Request::IncomingRequests:
        return serveLifeRequests();
    case Request::GiveLife:
        // Keeps `serveLifeRequests` from offering another life to give in a later run on the same
        // day.
        remember(LIFE_GIVEN_KEY, today());
        return outbox.answer(Answer::LifeGiven, text, 1);
    case Request::CollectLife:
        remember(LIFE_COLLECTED_KEY, today());
        return outbox.answer(Answer::LifeCollected, text, 1);
    case Request::Mailbox:
        return serveMailbox();
    case Request::JackpotScore:
        // Kept for `JackpotTopRank`, which brings no level or group of its own. The score only
        // ever rises.
        jackpotLevel = numberField(splitFields(text), 0);
        jackpotGroup = numberField(splitFields(text), 1);
        jackpotScore = std::max(jackpotScore, value);
        return serveJackpot(Answer::JackpotScore);
    case Request::JackpotTopRank:
        return serveJackpot(Answer::JackpotTopRank);
    default:
        return;
    }
}

void SampleFriends::serveProgress() {
    std::string records;
    // Level 4 is sent as 4 << 24 = 67108864. A level above 127 would not fit in an int.
    for (const Friend& sample : FRIENDS)
        records += engine::format("%s|%s|%d^", sample.id, sample.name, sample.level << PROGRESS_LEVEL_SHIFT);
    outbox.answer(Answer::FriendProgress, records);
    for (const Friend& sample : FRIENDS)
        servePicture(Answer::FriendPicture, sample.id);
}

void SampleFriends::servePicture(Answer id, const std::string& friendId) {
    // An unknown id is turned away before it leaves a mark. For a known one, `emplace` reports a
    // repeat, so a picture is not sent twice under the same answer.
    const bool isKnown =
        std::ranges::any_of(FRIENDS, [&](const Friend& each) { return friendId == each.id; });
    if (!isKnown || !picturesSent.emplace(id, friendId).second)
        return;
    const auto image = files::readAsset(engine::format("services/friends/%s.png", friendId));
    outbox.post([id, payload = picturePayload(friendId, image.value_or(""))] {
        bridge::answerPicture(id, payload, static_cast<int>(payload.size()));
    });
}

// Every map asks on entering and opens a popup for what it is sent, so the lists go out once in a run.
void SampleFriends::serveLifeRequests() {
    // The flag is set by the first call even if both lists have been used up today.
    if (std::exchange(areLifeRequestsSent, true))
        return;
    if (!happenedToday(LIFE_GIVEN_KEY))
        outbox.answer(Answer::LifeRequests, lifeRecord("request", friendOfTheDay(0)));
    if (!happenedToday(LIFE_COLLECTED_KEY))
        outbox.answer(Answer::LivesToCollect, lifeRecord("gift", friendOfTheDay(1)));
}

void SampleFriends::serveMailbox() {
    std::string everyone;
    for (const Friend& sample : FRIENDS) {
        everyone += mailboxRecord(sample, ASKS_FOR_LIFE);
        servePicture(Answer::ServerUserPhoto, sample.id);
    }
    outbox.post([everyone] { bridge::setRequestUsers(everyone); });

    // The answer opens the mailbox, and no screen waits for it: it comes only when there is mail.
    if (happenedToday(MAIL_DELIVERED_KEY))
        return;
    // Marked as delivered before the mail is queued, so asking again today brings only the list of
    // friends.
    remember(MAIL_DELIVERED_KEY, today());
    const std::string mail =
        mailboxRecord(friendOfTheDay(2), SENT_LIFE) + mailboxRecord(friendOfTheDay(3), ASKS_FOR_LIFE);
    // Queued ahead of the answer, so the gifts are in place when the mailbox opens.
    outbox.post([mail] { bridge::setGiftUsers(mail); });
    outbox.answer(Answer::Mailbox, "", 1);
}

void SampleFriends::serveJackpot(Answer id) {
    std::vector<Friend> players(FRIENDS.begin(), FRIENDS.end());
    players.push_back({PLAYER_NUMBER, PLAYER_ID, "You", jackpotLevel, jackpotScore});
    // Highest score first. The player was added last and the sort is stable, so a tie ranks the
    // player behind the friend: with 21000 points the player is fourth, after Demo Dan.
    std::ranges::stable_sort(players, std::greater{}, &Friend::jackpotScore);

    std::string standings;
    std::string ownRank;
    int rank = 0;
    for (const Friend& player : players) {
        // Ranks count from one and differ even for equal scores. The player's own record is kept
        // without the separator.
        const std::string record =
            engine::format("%d|%s|%s|%d|%d|%d|%d", player.userNumber, player.id, player.name,
                           player.jackpotScore, jackpotGroup, ++rank, player.level + 1);
        standings += record + RECORD_SEPARATOR;
        if (player.userNumber == PLAYER_NUMBER)
            ownRank = record;
    }
    // Both texts are set in one delivery before the answer, so whoever receives it finds them up
    // to date.
    outbox.post([standings, ownRank] {
        bridge::setJackpotStandings(standings);
        bridge::setJackpotOwnRank(ownRank);
    });
    outbox.answer(id, "", 1);
}
