/*
 * Checks the rules for collecting mailed lives on a bare game state, with no screen on stage. Each
 * row of the table sets the lives, today's allowance and the mail, runs acceptSelectedMail once
 * and compares both its result and what it left in the state. A last test checks the wording for
 * one giver and for several.
 */
#include "framework/MailboxRules.h"
#include "tests/support/FreshState.h"

#include <gmock/gmock.h>

namespace {

using Names = std::vector<std::string>;

tagServerUser gift(const char* name, bool selected = true) {
    return {.socialId = "", .userName = name, .kind = USER_SENT_LIFE, .selected = selected};
}

tagServerUser request(const char* name, bool selected = true) {
    return {.socialId = "", .userName = name, .kind = USER_ASKS_FOR_LIFE, .selected = selected};
}

TEST(MailboxRules, TickedLivesAreCollectedUpToTheCapAndTheDailyLimit) {
    // In the second row 4 lives leave room for one, so A is collected and B stays. In the fourth
    // there is room for more, but one message left for today has the same effect.
    const struct {
        int lives;
        int acceptableToday;
        std::vector<tagServerUser> mail;
        Names givers;
        Names left;
        std::optional<MessageDialog> notice;
        // Expected when a request for a life is ticked. The request stays in the mail, as B does
        // in the third row.
        bool mustSendLives = false;
    } cases[] = {
        {1, 35, {gift("A"), gift("B", false), gift("C")}, {"A", "C"}, {"B"}, DIALOG_ENOUGH_LIVES},
        {4, 35, {gift("A"), gift("B")}, {"A"}, {"B"}, DIALOG_ENOUGH_LIVES},
        {5, 35, {gift("A"), request("B")}, {}, {"A", "B"}, DIALOG_FULL_LIVES, true},
        {1, 1, {gift("A"), gift("B")}, {"A"}, {"B"}, DIALOG_ENOUGH_LIVES},
        {1, 0, {gift("A")}, {}, {"A"}, DIALOG_MESSAGE_LIMIT},
        {1, 35, {request("A"), gift("A")}, {"A"}, {"A"}, DIALOG_ENOUGH_LIVES, true},
        {1, 35, {request("A", false)}, {}, {"A"}, std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        LCommon& state = freshGameState();
        state.liveCount = each.lives;
        // The rows say how many may still be accepted today while the state counts those already
        // accepted, hence the subtraction.
        state.acceptMessages(MAX_DAILY_MESSAGES - each.acceptableToday);
        state.giftUserList = each.mail;

        const AcceptedMail accepted = acceptSelectedMail(state);

        Names left;
        for (const tagServerUser& message : state.giftUserList)
            left.push_back(message.userName);
        EXPECT_EQ(accepted.givers, each.givers);
        EXPECT_EQ(left, each.left);
        EXPECT_EQ(accepted.notice, each.notice);
        EXPECT_EQ(accepted.mustSendLives, each.mustSendLives);
        // Each giver is worth exactly one life.
        EXPECT_EQ(state.liveCount, each.lives + std::ssize(each.givers));
    }
}

TEST(MailboxRules, TheCongratulationNamesEveryGiver) {
    EXPECT_THAT(receivedLivesText({"A"}), testing::EndsWith(R"(a free life from "A")"));
    EXPECT_THAT(receivedLivesText({"A", "B", "C"}), testing::EndsWith(R"(free lives from "A", "B" and "C")"));
}

} // namespace
