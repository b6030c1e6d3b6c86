#pragma once

#include "app/Host.h"
#include "services/LevelServer.h"
#include "services/Outbox.h"
#include "services/SampleFriends.h"
#include "services/TestStore.h"

#include <functional>
#include <map>
#include <set>

/// Stands in for the phone's side of the game, with no network: settings, levels, a test store, sample
/// friends and the cloud copy of the save. It is the game's host for as long as it lives, and tells the
/// player when the writable folder cannot be written. It is made once the writable folder is set and before
/// the game reads its save.
class OfflineHost final : public Host {
public:
    struct Options {
        /// Requests that are left unanswered, as if the network were down.
        std::set<Request> silentRequests;
        /// Levels served in place of the catalogue's, by level id.
        std::map<int, CatalogueLevel> levelOverrides;
        /// Sees every request, the silent ones too.
        std::function<void(Request, const std::string& text, int value)> onRequest;
    };

    OfflineHost() : OfflineHost(Options{}) {}
    explicit OfflineHost(Options hostOptions);
    ~OfflineHost() override;
    OfflineHost(const OfflineHost&) = delete;
    OfflineHost& operator=(const OfflineHost&) = delete;

    void receive(Request request, const std::string& text, int value) override;

    TestStore& store() { return testStore; }

private:
    void serveAccount(Request request, const std::string& text);
    void serveSettings(Request request);
    void serveFile(Answer id, const char* name);

    Options options;
    Outbox outbox;
    LevelServer levels;
    TestStore testStore;
    SampleFriends friends;
    /// The player hears once that the writable folder refuses the save.
    bool hasToldOfUnsavedProgress = false;
    /// Whether there was a save before the game read it, and so whether one that it cannot read was damaged
    /// at this start.
    bool deviceHadSave;
};
