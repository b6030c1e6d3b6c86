/*
 * Decides which ticked messages of the mailbox can be settled and words the congratulation for
 * them. Each ticked life is checked against the state as the lives before it have left it, then
 * either booked and dropped from the list or kept for later.
 */
#include "framework/MailboxRules.h"

#include "state/LCommon.h"

#include <utility>

namespace {

void collectLife(LCommon& state) {
    state.addLiveCount(1);
    ++state.totalGiftingLives;
    state.addItemsWonToHistory(SOURCE_GIFT, WON_LIVES, 1);
    state.acceptMessages(1);
}

/// Why no life can be collected now; nothing when one can.
std::optional<MessageDialog> obstacle(const LCommon& state) {
    // Full lives are reported ahead of the daily limit when both apply.
    if (state.liveCount >= MAX_LIVE)
        return DIALOG_FULL_LIVES;
    if (state.numberOfAcceptableMessages() <= 0)
        return DIALOG_MESSAGE_LIMIT;
    return std::nullopt;
}

} // namespace

AcceptedMail acceptSelectedMail(LCommon& state) {
    AcceptedMail accepted;
    std::vector<tagServerUser> kept;
    for (const tagServerUser& message : state.giftUserList) {
        if (message.selected && message.kind == USER_ASKS_FOR_LIFE)
            accepted.mustSendLives = true;
        if (message.selected && message.kind == USER_SENT_LIFE) {
            // Asked anew for each message, because collecting a life changes the answer. With one
            // place left below MAX_LIVE and two lives ticked, the first is collected and the
            // second stays in the list. The notice still speaks of the first.
            const auto refusal = obstacle(state);
            if (!accepted.notice)
                accepted.notice = refusal.value_or(DIALOG_ENOUGH_LIVES);
            if (!refusal) {
                collectLife(state);
                accepted.givers.push_back(message.userName);
                continue;
            }
        }
        kept.push_back(message);
    }
    // Replaced only after the loop, which is still reading the old list.
    state.giftUserList = std::move(kept);
    return accepted;
}

std::string receivedLivesText(const std::vector<std::string>& givers) {
    std::string text = givers.size() == 1 ? "Congratulations! You just got a free life from "
                                          : "Congratulations! You just got free lives from ";
    for (std::size_t index = 0; index < givers.size(); ++index) {
        // Three givers are joined as "A", "B" and "C", two as "A" and "B".
        if (index > 0)
            text += index + 1 == givers.size() ? " and " : ", ";
        text += '"' + givers[index] + '"';
    }
    return text;
}
