#pragma once

#include <array>
#include <string>

/// The rows of dialog_info_list.
enum MessageDialog : int {
    DIALOG_EXCHANGE_QUEST,
    DIALOG_FULL_LIVES,
    DIALOG_ENOUGH_LIVES,
    DIALOG_MESSAGE_LIMIT,
    DIALOG_OPEN_CHEST_EARLY,
    DIALOG_TIER1_FOR_A_WEEK,
    DIALOG_REDUCED_XP,
    DIALOG_HUT_NEEDS_WINS,
    DIALOG_TIER1_UNLOCKED,
    DIALOG_NEW_DAY,
    DIALOG_NEW_CHARACTER,
};

/// The tags of the message dialogs' buttons.
enum MessageDialogTag : int {
    DIALOG_TAG_NO_BUTTON = 500,
    DIALOG_TAG_OK,
    DIALOG_TAG_EXCHANGE_QUEST_YES,
    DIALOG_TAG_EXCHANGE_QUEST_NO,
    DIALOG_TAG_OPEN_CHEST_YES,
    DIALOG_TAG_OPEN_CHEST_NO,
};

/// A message dialog: a picture under "Image/", a text in a rectangle of that picture, and the buttons yes
/// (1), no (2) and ok (3), placed from the picture's centre.
struct tagDIALOG_INFO {
    std::string image;
    std::string message;
    int fontSize = 0;
    int textX = 0;
    int textY = 0;
    int textWidth = 0;
    int textHeight = 0;
    int button1Tag = DIALOG_TAG_NO_BUTTON;
    int button1X = 0;
    int button1Y = 0;
    int button2Tag = DIALOG_TAG_NO_BUTTON;
    int button2X = 0;
    int button2Y = 0;
    int button3Tag = DIALOG_TAG_NO_BUTTON;
    int button3X = 0;
    int button3Y = 0;
};

extern const std::array<tagDIALOG_INFO, 11> dialog_info_list;
