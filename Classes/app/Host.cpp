/*
 * Holds the one pointer to the host and carries the host's answers to the application object,
 * dropping them while there is none; pictures are repacked on the way.
 */
#include "app/Host.h"

#include "app/AppShell.h"
#include "app/Device.h"

#include <cstring>

namespace {

Host* currentHost = nullptr;

} // namespace

void bridge::setHost(Host* host) {
    currentHost = host;
}

Host* bridge::host() {
    return currentHost;
}

void bridge::answer(Answer id, const std::string& text, int value) {
    if (AppShell::app)
        AppShell::app->receivedFromNative(id, text, value);
}

bool bridge::carriesPicture(Answer id) {
    return id == Answer::FriendPicture || id == Answer::SocialFriendPhoto || id == Answer::ServerUserPhoto;
}

void bridge::answerPicture(Answer id, std::span<const std::uint8_t> payload, int length) {
    std::uint32_t idLength = 0;
    if (!carriesPicture(id) || payload.size() < sizeof idLength)
        return;
    // Reads the length from its big-endian bytes: 0, 0, 1, 2 gives 258. It is then written over
    // the same four bytes in this machine's own order.
    for (const std::uint8_t byte : payload.first(sizeof idLength))
        idLength = idLength << 8 | byte;
    std::string inNativeOrder(payload.begin(), payload.end());
    std::memcpy(inNativeOrder.data(), &idLength, sizeof idLength);
    answer(id, inNativeOrder, length);
}

void bridge::answerVersionCheck(Answer id, int updateAvailable) {
    // Set before the answer goes out, so whoever reacts to it reads the new value.
    IS_UPDATEAVAILABLE = updateAvailable;
    answer(id);
}
