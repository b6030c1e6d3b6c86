#pragma once

#include "app/Messages.h"

#include <cstdint>
#include <span>
#include <string>

/// Whatever surrounds the game: the Java side on a phone, the offline services on a desktop. It receives
/// every request here and answers through the functions of `bridge`, on the main thread and never from
/// inside `receive`. This header is all that a host needs to know of the game.
class Host {
public:
    virtual ~Host() = default;
    virtual void receive(Request request, const std::string& text, int value) = 0;
};

/// The ways into the game. Each takes whatever a host may send, however malformed.
namespace bridge {

/// Requests go to `host` from now on. With none they are dropped.
void setHost(Host* host);
Host* host();

void answer(Answer id, const std::string& text = {}, int value = 0);

/// True for the answers whose payload is bytes, which go through `answerPicture`.
bool carriesPicture(Answer id);

/// `payload` is a big-endian 32-bit length n, the owner's zero-terminated id in n bytes, then the image.
/// `length` says how much of it counts.
void answerPicture(Answer id, std::span<const std::uint8_t> payload, int length);

/// Records whether a newer version exists (1) and then gives the answer `id`.
void answerVersionCheck(Answer id, int updateAvailable);

/// The mailbox's messages: lives that friends sent or asked for.
void setGiftUsers(const std::string& records);
/// The friends whom the player may ask for a life.
void setRequestUsers(const std::string& records);
void setJackpotStandings(const std::string& records);
/// The player's own row of the standings.
void setJackpotOwnRank(const std::string& record);
void setAiLevelInfos(const std::string& records);

/// A downloaded level.
struct LevelFile {
    int levelId = 0;
    std::string levelName;
    std::string fileName;
    std::span<const std::uint8_t> bytes;
};

/// Delivers a level of the current map; `result` is 0 when the download failed. Does nothing unless `id` is
/// `Answer::LevelData`.
void deliverLevel(Answer id, const LevelFile& file, int result);
void deliverHutLevel(Answer id, const LevelFile& file, int hut);

} // namespace bridge
