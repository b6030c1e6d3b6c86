#pragma once

#include "state/DialogTable.h"

#include <optional>
#include <string>
#include <vector>

class LCommon;

/// What came of accepting the mailbox's ticked messages.
struct AcceptedMail {
    /// The friends whose lives were collected.
    std::vector<std::string> givers;
    bool mustSendLives = false;
    /// What to tell the player about the first life that was ticked.
    std::optional<MessageDialog> notice;
};

/// Collects the ticked lives of giftUserList, as far as the cap on lives and the daily limit allow, and
/// removes their messages. The requests for a life stay until the lives are sent.
AcceptedMail acceptSelectedMail(LCommon& state);

/// The congratulation that names the givers.
std::string receivedLivesText(const std::vector<std::string>& givers);
