#pragma once

#include "services/Outbox.h"

#include <set>

/// A handful of made-up friends who appear once the player connects: on the map, in the mailbox and in the
/// jackpot standings. Each day one of them asks for a life and others send one.
class SampleFriends {
public:
    explicit SampleFriends(Outbox& answers) : outbox(answers) {}

    void serve(Request request, const std::string& text, int value);

private:
    void setConnected(bool isConnected);
    void serveConnected(Request request, const std::string& text, int value);
    void serveProgress();
    void servePicture(Answer id, const std::string& friendId);
    void serveLifeRequests();
    void serveMailbox();
    void serveJackpot(Answer id);

    Outbox& outbox;
    std::set<std::pair<Answer, std::string>> picturesSent;
    bool areLifeRequestsSent = false;
    int jackpotLevel = 0;
    int jackpotGroup = 0;
    int jackpotScore = 0;
};
