/*
 * Adds the `show` command, which opens a dialog by name on the running screen. Names that need no
 * argument are looked up in a table of methods; the others read their arguments in a chain of
 * cases. It waits for the session to settle first, and runs a frame after opening the dialog.
 */
#include "framework/CBaseLayer.h"
#include "framework/Screens.h"
#include "state/GameState.h"
#include "state/TutorialTable.h"
#include "tools/drive/Commands.h"

#include <functional>

namespace {

using OpenPlain = void (CBaseLayer::*)();

const std::map<std::string, OpenPlain> PLAIN_DIALOGS = {
    {"busy", &CBaseLayer::showIndicator},
    {"characterGuide", &CBaseLayer::showUnlockCharacterGuideDlg},
    {"coins", &CBaseLayer::showBuyMagic},
    {"lives", &CBaseLayer::showLivesShopDlg},
    {"outOfCoins", &CBaseLayer::showNoEnoughMagic},
    {"sale", &CBaseLayer::showSalesDialog},
    {"saleNotice", &CBaseLayer::showSpecialSaleDialog},
    {"settings", &CBaseLayer::showSettings},
    {"tickets", &CBaseLayer::showTicketsShopDlg},
    {"vip", &CBaseLayer::showVipOverviewDlg},
};

// Takes a row from 0 up to `rowCount` - 1. The lower bound is tested by itself, and
// `cmp_greater_equal` compares the signed row with the unsigned count without converting either.
int takeRow(Arguments& arguments, std::size_t rowCount) {
    const int row = arguments.integer();
    if (row < 0 || std::cmp_greater_equal(row, rowCount))
        throw CommandError("there is no such row");
    return row;
}

Value show(Session& session, Arguments& arguments) {
    session.settle();
    CBaseLayer* screen = runningScreen();
    if (!screen)
        throw CommandError("no screen is on stage");

    const std::string dialog = arguments.word();
    if (const auto plain = PLAIN_DIALOGS.find(dialog); plain != PLAIN_DIALOGS.end()) {
        std::invoke(plain->second, screen);
    } else if (dialog == "message") {
        // The row is checked before the cast, so the enum value stays within the table that it
        // indexes.
        screen->showDialog(static_cast<MessageDialog>(takeRow(arguments, dialog_info_list.size())));
    } else if (dialog == "tutorial") {
        screen->showTutorial(static_cast<Tutorial>(takeRow(arguments, tuto_popup_info_list.size())));
    } else if (dialog == "powerup") {
        screen->showBuyPowerup(takeRow(arguments, animal_powerup_info.size()));
    } else if (dialog == "spins") {
        screen->showBuySpin(arguments.integer());
    } else if (dialog == "video") {
        screen->showTVDialog(arguments.integer() != 0);
    } else if (dialog == "gate") {
        screen->showUnlockLevelPopup(arguments.integer());
    } else if (dialog == "puzzle") {
        // The character is read in a statement of its own, because the order in which call
        // arguments are evaluated is not fixed and the two numbers could change places.
        const int chara = takeRow(arguments, CHARA_COUNT);
        screen->showPuzzleInfo(chara, arguments.integer());
    } else {
        throw CommandError("no dialog has that name");
    }
    session.runFrame();
    return {};
}

} // namespace

void addDialogCommands(CommandTable& table) {
    table.insert({"show", show});
}
