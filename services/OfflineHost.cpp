/*
 * Takes the game's requests and offers each one to a row of handlers, which ignore those they do
 * not know. Settings come from JSON assets, the save goes to the cloud copy, and levels, store and
 * friends have servers of their own. Answers wait in the shared outbox, while messages and sounds
 * are served at once. The host registers itself with the bridge and the file layer, and withdraws
 * from both when destroyed.
 */
#include "services/OfflineHost.h"

#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/ui/MessageBox.h"
#include "services/CloudSave.h"

#include <filesystem>
#include <utility>

using namespace engine;

namespace {

constexpr int APP_VERSION = 1;
constexpr char USER_ID[] = "offline-player";

/// What the player asked for, when it is something that only a network could give.
const char* onlineOnlyFeature(Request request) {
    // Each text brings its own verb, because the caller completes it with "not available offline".
    // Null means that the request is not of this kind.
    switch (request) {
    case Request::ShowLeaderboard:
        return "Leaderboards are";
    case Request::ShowMoreApps:
        return "More games are";
    case Request::ShowRewardedVideo:
        return "Videos are";
    case Request::RateApp:
        return "Rating is";
    case Request::ShareJackpot:
    case Request::ShareLevelOnFacebook:
    case Request::ShareLevelOnTwitter:
        return "Sharing is";
    case Request::InviteFriends:
        return "Inviting friends is";
    case Request::Redeem:
        return "Promo codes are";
    default:
        return nullptr;
    }
}

void tell(const std::string& text) {
    showMessageBox("Fizzle Frolic", text);
}

/// The requests that the device itself serves, at once and without an answer.
void serveDevice(Request request, const std::string& text, int value) {
    if (request == Request::ShowMessage) {
        tell(text);
    } else if (request == Request::PlaySound) {
        // The value is a percentage: 50 sets 0.5. The volume comes first, so that it is in force
        // when the effect starts.
        audio::setEffectsVolume(static_cast<float>(value) / 100);
        audio::playEffect(text);
    } else if (const char* feature = onlineOnlyFeature(request)) {
        showMessageBox("Offline", engine::format("%s not available offline.", feature));
    }
}

} // namespace

// The outbox and the options are declared before the members that hold references to them, and
// that order must stay. `levels` has to refer to the member `options`, since the parameter has
// been moved from.
OfflineHost::OfflineHost(Options hostOptions)
    : options(std::move(hostOptions)), levels(outbox, options.levelOverrides), testStore(outbox),
      friends(outbox), deviceHadSave(cloudsave::deviceHasSave()) {
    bridge::setHost(this);
    // Only the first failure posts a message; the flag is set by then, so later ones do nothing.
    files::setWriteFailureHandler([this](const std::string& path, const std::string& reason) {
        if (!std::exchange(hasToldOfUnsavedProgress, true))
            outbox.post([folder = std::filesystem::path(path).parent_path().string(), reason] {
                tell(
                    engine::format("Your progress cannot be saved, because the game cannot write to %s (%s).",
                                   folder, reason));
            });
    });
}

OfflineHost::~OfflineHost() {
    // The handler captured `this`, so it must not outlive the host. The bridge is cleared only if
    // no other host has taken over.
    files::setWriteFailureHandler({});
    if (bridge::host() == this)
        bridge::setHost(nullptr);
}

void OfflineHost::receive(Request request, const std::string& text, int value) {
    if (options.onRequest)
        options.onRequest(request, text, value);
    // A silent request has no effect at all: a silent `UploadSave` leaves the cloud copy as it
    // was.
    if (options.silentRequests.contains(request))
        return;

    // Each takes the requests it knows. Analytics, scores and advertisements reach none of them.
    serveSettings(request);
    serveAccount(request, text);
    serveDevice(request, text, value);
    levels.serve(request, text, value);
    testStore.serve(request, text);
    // `InitialSettings` is served twice, by `serveSettings` and here, so the login state is queued
    // behind the settings.
    friends.serve(request, text, value);
}

void OfflineHost::serveSettings(Request request) {
    switch (request) {
    case Request::CoinSet:
        serveFile(Answer::CoinSet, "coin_set");
        break;
    case Request::InitialSettings:
        outbox.answer(Answer::AppVersion, "", APP_VERSION);
        serveFile(Answer::InitialSettings, "initial_settings");
        serveFile(Answer::MagicChestDrops, "magic_chest_drops");
        serveFile(Answer::ExtraBubbleOffers, "extra_bubble_offers");
        break;
    case Request::CharacterDetails:
        serveFile(Answer::CharacterDetails, "characters");
        // That answer loads the saved state, whose social id a restored save inherits.
        outbox.post([hadSave = deviceHadSave] {
            if (const std::string notice = cloudsave::handBackLost(hadSave); !notice.empty())
                tell(notice);
            // Does nothing unless the copy equals the device's file, so points owed can wait for a
            // later launch.
            cloudsave::handBackIfPromoted();
        });
        break;
    case Request::Sales:
        serveFile(Answer::Sales, "sale");
        break;
    case Request::SpawnParameters:
        // An empty text keeps the built-in parameters; the value names them the easy set.
        outbox.answer(Answer::SpawnParameters, "", 1);
        break;
    default:
        break;
    }
}

void OfflineHost::serveAccount(Request request, const std::string& text) {
    switch (request) {
    case Request::CreateUser:
        outbox.answer(Answer::UserId, USER_ID);
        break;
    case Request::UserInfo:
        outbox.answer(Answer::UserInfo, USER_ID, 1);
        break;
    case Request::UploadSave:
        // Stored at once, without passing through the outbox, and not answered.
        cloudsave::keep(text);
        break;
    case Request::CheckVersion:
        outbox.post([] { bridge::answerVersionCheck(Answer::VersionChecked, 0); });
        break;
    default:
        break;
    }
}

// The name "sale" reads services/sale.json. A missing asset is still answered, with empty text and
// 0.
void OfflineHost::serveFile(Answer id, const char* name) {
    const auto document = files::readAsset(engine::format("services/%s.json", name));
    outbox.answer(id, document.value_or(""), document ? 1 : 0);
}
