/*
 * Loads the sprite sheets, animations and two dialogs that a game screen needs, and gives the
 * sheets and animations back when the screen ends. preload() notes each sheet it asks for in
 * loadedSheets, and onBeforeExitGame() works from that note. The animation files are listed by one
 * function on both sides, so what is added is also what is removed.
 */
#include "game/screen/CBubbleGame.h"

#include "engine/Engine.h"
#include "framework/CCharacter.h"
#include "game/screen/Backdrop.h"
#include "game/screen/GameLook.h"
#include "state/GameState.h"

using namespace engine;

namespace {

// Pages are numbered from 0, so 4 gives characters0 to characters3.
constexpr int PORTRAIT_SHEETS = 4;

std::vector<std::string> armatureFiles() {
    std::vector<std::string> files = {
        "Image/animation/explode/fireworks/fireworks.ExportJson",
        "Image/animation/explode/color_bomb/Color_bomb_ex.ExportJson",
        "Image/animation/explode/repellant/repellant_explode.ExportJson",
        "Image/animation/explode/nuke/NUKE_EXPLOSION.ExportJson",
        "Image/animation/bee_animation/QEL_PLANE.ExportJson",
        "Image/animation/Mor/mor_smash/mor_smash.ExportJson",
        "Image/animation/Mor/mor_all/Mor-Normal.ExportJson",
        "Image/animation/bee/Bee_queen2.ExportJson",
        "Image/animation/bee/butterfly.ExportJson",
    };
    for (const std::string& praise : GAME_ANIM_MSG_POP)
        files.push_back(format("Image/animation/game/messages/%s%s.ExportJson", PRAISE_PREFIX, praise));
    return files;
}

} // namespace

void CBubbleGame::loadSharedArt() {
    for (const std::string& file : armatureFiles())
        addArmatureFile(file);
    CBubble::preloadAnimates();
}

void CBubbleGame::preload() {
    const std::vector<std::string> avatarSheets = CCharacter::sheetFiles(gameState().curChara);
    // The names are kept and not asked for again at exit, since showWinPopup() can change curChara
    // in between and the sheets of another character would then be removed.
    loadedSheets = avatarSheets;
    for (int page = 0; page < PORTRAIT_SHEETS; ++page)
        loadedSheets.push_back(format("Image/select_boost/characters/characters%d.plist", page));
    loadedSheets.emplace_back(BACKDROP_SHEET);
    for (const std::string& sheet : loadedSheets)
        SpriteFrameCache::instance().addSheet(sheet);
    for (const std::string& sheet : avatarSheets)
        SpriteFrameCache::instance().prepareSoon(sheet);
    loadSharedArt();
    // The result and chest code seeks its widgets in these two dialogs, so they have to be loaded
    // before a level can end.
    winDialog = loadLayout("Image/windlg.json");
    looseChestDialog = loadLayout("Image/loose_chest_dlg.json");
}

void CBubbleGame::onBeforeExitGame() {
    for (const std::string& file : armatureFiles())
        removeArmatureFile(file);
    // Any other screen that follows has been built already, and may count on the same sheets.
    if (isGoingHome) {
        for (const std::string& sheet : loadedSheets)
            SpriteFrameCache::instance().removeSheet(sheet);
    }
}
