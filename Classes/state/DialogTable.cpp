/*
 * Builds the constant table of message dialogs, whose rows are picked by MessageDialog. Three
 * builders hold the layouts that rows share, so a row states only its text and, for a question,
 * its two button tags. Buttons that a builder leaves out keep DIALOG_TAG_NO_BUTTON from the
 * struct's defaults.
 */
#include "state/DialogTable.h"

namespace {

// The named initializers must follow the order in which tagDIALOG_INFO declares its fields, or
// this does not compile.
tagDIALOG_INFO question(const char* message, MessageDialogTag yes, MessageDialogTag no) {
    return {.image = "quests/dlg_quest_refresh.png",
            .message = message,
            .fontSize = 32,
            .textX = 200,
            .textY = 670,
            .textWidth = 400,
            .textHeight = 260,
            .button1Tag = yes,
            .button1X = -100,
            .button1Y = -100,
            .button2Tag = no,
            .button2X = 110,
            .button2Y = -100};
}

tagDIALOG_INFO notice(const char* message) {
    return {.image = "common/dlg_full_lives.png",
            .message = message,
            .fontSize = 32,
            .textX = 200,
            .textY = 660,
            .textWidth = 400,
            .textHeight = 150,
            .button3Tag = DIALOG_TAG_OK,
            .button3X = 10,
            .button3Y = -60};
}

// Takes picture and button from notice, so a change there reaches these rows too. Only the type
// grows, from 32 to 38, and the text box shrinks from 150 to 100.
tagDIALOG_INFO shortNotice(const char* message) {
    tagDIALOG_INFO row = notice(message);
    row.fontSize = 38;
    row.textY = 690;
    row.textHeight = 100;
    return row;
}

} // namespace

// Position alone ties a row to its MessageDialog value: the fourth row, index 3, is
// DIALOG_MESSAGE_LIMIT. A new row needs its enumerator at the same place and a larger size both
// here and in the header.
const std::array<tagDIALOG_INFO, 11> dialog_info_list{
    question("Would you like to exchange the current quest for a new one?", DIALOG_TAG_EXCHANGE_QUEST_YES,
             DIALOG_TAG_EXCHANGE_QUEST_NO),
    shortNotice("Congratulations!\nYou have full lives!"),
    shortNotice("Congratulations!\nYou have enough lives!"),
    shortNotice("You can't accept more\nthan 35 messages per day!"),
    question("Would you like to open the magic chest early?", DIALOG_TAG_OPEN_CHEST_YES,
             DIALOG_TAG_OPEN_CHEST_NO),
    notice("Congratulations!\nYou unlocked all Tier 1 animals for 1 week."),
    notice("You will get reduced xp, and eventually no xp, for repeating levels."),
    notice("You need to win more levels to unlock a new hut level try!"),
    notice("Congratulations! You have unlocked all tier 1 characters for"),
    notice("It's a new day! Characters are unlocked for the first 3 maps!"),
    notice("Congratulations, a new character is unlocked and waiting to be played!"),
};
