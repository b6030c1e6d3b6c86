// The buttons and countdowns that every map has.

#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "framework/RefillPanels.h"
#include "maps/MapScreen.h"
#include "maps/RankingColumn.h"
#include "state/GameState.h"

using namespace engine;

namespace {

/// The height for which the ranking's ground was drawn.
constexpr float SIDE_PICTURE_HEIGHT = 950;
constexpr float RANKING_WIDTH = 200;
// Rows are numbered from 1, so the widget names run from btn_Powerup_1 to btn_Powerup_5, and the
// same number is the key into animal_powerup_info.
constexpr int POWERUP_BUTTON_COUNT = 5;
constexpr Color DIMMED{100, 100, 100};

// The empty check has to stay first, since front() on an empty list is undefined. A first entry
// with index 0, or a reward that was already taken, withdraws the offer.
bool offersFreeCoins(const LCommon& state) {
    return !state.magicCostList.empty() && state.magicCostList.front().index != 0 && !state.isGotFreeMagic();
}

} // namespace

// Heights grow upwards, so a larger depth gives a smaller y: on a screen 1000 high with a bar of
// 100, a depth of 80 gives 820. With depth 0 the y is also the height left for the map, and
// several callers use it as a size.
Vec2 MapScreen::belowBar(float x, float depth) const {
    return {x, SC_HEIGHT - static_cast<float>(actionBarHeight) - depth};
}

Vec2 MapScreen::worldButtonPosition() const {
    return belowBar(SC_WIDTH - 75, 225);
}

// Leaves the click to the caller. The name matters as much as the place, because timers and
// refreshes find the button again through guiPane->seek.
Button* MapScreen::addHudButton(std::string_view buttonName, ButtonPictures pictures, Vec2 point) {
    Button* button = guiPane->addChild(make<Button>(pictures.normal, pictures.pressed));
    button->setName(buttonName);
    button->setPosition(point);
    return button;
}

void MapScreen::addVipStatusButton() {
    const ButtonPictures pictures{"Image/vip/btn_map_vip_status_n.png", "Image/vip/btn_map_vip_status_p.png"};
    addButtonEvent(addHudButton("btnVipStatus", pictures, belowBar(SC_WIDTH - 75, 80)), Tag::VipOverview);
}

void MapScreen::initSharedButtons() {
    const auto place = [this](std::string_view buttonName, Vec2 point) {
        Widget* button = guiPane->seek(buttonName);
        button->setPosition(point);
        return button;
    };
    guiPane->setChildrenUnordered(true);

    registerClick(place("btnSetting", belowBar(65, 180)), config.tags.settings);
    addButtonEvent(place("btnMagicChest", {SC_WIDTH - 65, 420}), Tag::MagicChest);
    place("btnSpin", belowBar(SC_WIDTH - 65, 80))->setVisible(false);

    Widget* quests = place("btnQuest", {SC_WIDTH - 65, 100});
    // Later lookups have to use this name, so the search for btnQuest must come before it.
    quests->setName("button_quest");
    registerClick(quests, config.tags.quests);

    // It stands beside the right-hand column, where the world button would cover it.
    Widget* freeCoins = place("btnFreeMagic", belowBar(SC_WIDTH - 185, 180));
    freeCoins->setVisible(offersFreeCoins(gameState()));
    registerClick(freeCoins, config.tags.freeCoins);

    registerClick(guiPane->seek("btnPlay"), config.tags.play);
    registerClick(mapLayout->seek("selAround"), config.tags.selectionOverlay);
    // Stretches the ground to the height below the bar: 760 units of room give a scale of 760 /
    // 950 = 0.8.
    mapLayout->seek("imgSide")->setScaleY(belowBar(0, 0).y / SIDE_PICTURE_HEIGHT);
}

// Runs when the screen is built and again after a powerup pack is bought, so it sets colour and
// touch for both outcomes instead of only switching one on.
void MapScreen::initPowerups() {
    for (int row = 1; row <= POWERUP_BUTTON_COUNT; ++row) {
        const bool isActive = gameState().curChara == row || animal_powerup_info.at(row).owned;
        Widget* button = actionBar->seek(engine::format("btn_Powerup_%d", row));
        button->setTag(row);
        button->onClick([this, row] { showBuyPowerup(row); });
        // Only a dimmed row can be tapped, as there is nothing to buy for one that is active.
        button->setTouchEnabled(!isActive);
        for (Widget* part : {button, actionBar->seek(engine::format("imgView_Powerup_%d", row))})
            part->setColor(isActive ? WHITE : DIMMED);
    }
}

void MapScreen::createRightFriendInfo() {
    rankingTable =
        mapLayout->seek("selPane")->addChild(make<RankingColumn>(Size{RANKING_WIDTH, belowBar(0, 0).y}));
    rankingTable->setPosition({SC_WIDTH - RANKING_WIDTH - 2, 0});
}

void MapScreen::onTimer() {
    const LCommon& state = gameState();
    refreshLivesPanel(*actionBar);
    refreshTicketsPanel(*actionBar);
    if (questDialog)
        setLabelText(*questDialog, "lbl_new_in_time", getTimeStrForQuestNewIn(state.questsDrawSecLeft));

    setLabelText(*guiPane, "lblMCTime", getTimeStrForMagicChest(state.magicChestSecLeft));
    Widget* chestCountdown = guiPane->seek("frameMCTime");
    // The frame's visibility doubles as the memory that the chest was still counting. Hiding it
    // makes this branch run once per countdown; otherwise the bounce would start afresh on every
    // tick.
    if (state.magicChestSecLeft == 0 && chestCountdown->isVisible()) {
        chestCountdown->setVisible(false);
        Widget* chest = guiPane->seek("btnMagicChest");
        chest->stopAllActions();
        bounce(chest);
    }
    setLabelText(*guiPane, "lblBMTime", getTimeStr(state.battleModeSecLeft));
}
