// The maps' magic chest: opening it early, its dialog, the draw and the reward.

#include "engine/Engine.h"
#include "framework/CBaseLayer.h"
#include "framework/ChestShow.h"
#include "framework/DialogParts.h"
#include "framework/PrizeList.h"
#include "state/GameState.h"

using namespace engine;

namespace {

/// The row of the drops that holds what the current character brings.
constexpr std::size_t CHARACTER_DROP_ROW = 4;
constexpr float RATE_PROMPT_DELAY = 0.5f;

// The prize list and the line shown after the draw share this wording: a count of 3 and the name
// "Coins" give "3 Coins".
std::string captionOf(const tagChestDropItem& drop) {
    return engine::format("%d %s", drop.count, drop.name);
}

// Overwrites the item, count and name of the fifth drop with what the current character brings.
// Its weight stays as it was, so the odds do not change with the character. A list of four drops
// or fewer is left alone.
void stockCharacterDrop(LCommon& state) {
    if (state.chestDropItems.size() <= CHARACTER_DROP_ROW)
        return;
    const tagCharacterInfo& character = state.characters.at(state.curChara);
    tagChestDropItem& drop = state.chestDropItems[CHARACTER_DROP_ROW];
    drop.item = character.dropItem;
    drop.count = character.dropQuantity;
    drop.name = LCommon::getRewardItemName(character.dropItem);
}

// Keeps the order of the drops, one prize to each, because onClickPrizeItem uses the tapped row as
// an index into chestDropItems.
std::vector<ListedPrize> listPrizes(const std::vector<tagChestDropItem>& drops) {
    std::vector<ListedPrize> prizes;
    for (const tagChestDropItem& drop : drops)
        prizes.push_back({LCommon::getRewardItemImagePath(drop.item), captionOf(drop)});
    return prizes;
}

// Lives and coins have their own counters; the remaining items from REWARD_NONE up to, but not
// including, REWARD_COINS are indexes into boostCount. An item outside these cases returns early,
// so the history records just what was credited.
void credit(LCommon& state, const tagChestDropItem& drop) {
    if (drop.item == REWARD_LIVES)
        state.addLiveCount(drop.count);
    else if (drop.item == REWARD_COINS)
        state.addMagicCount(drop.count);
    else if (drop.item >= REWARD_NONE && drop.item < REWARD_COINS)
        addSaturating(state.boostCount.at(drop.item), drop.count);
    else
        return;
    state.addItemsWonToHistory(SOURCE_MAGIC_CHEST, drop.item, drop.count);
}

} // namespace

// While seconds are left the player is asked about paying to open the chest early; at zero or
// below the chest's dialog comes up directly.
void CBaseLayer::onMagicChestButton() {
    if (gameState().magicChestSecLeft > 0)
        showDialog(DIALOG_OPEN_CHEST_EARLY);
    else
        showMagicChestDropDlg();
}

// The order of the tests matters: trySpendCoins comes last, so that no coins are taken when the
// wait is already over or the chest is empty. The method only ends the wait; the chest itself is
// opened through its dialog.
void CBaseLayer::openMagicChestEarly() {
    LCommon& state = gameState();
    // The wait may have ended while the question was open, and a chest with nothing to give is not sold.
    if (state.magicChestSecLeft <= 0 || state.chestDropItems.empty() || !trySpendCoins(MAGIC_CHEST_OPEN_COST))
        return;
    // The running countdown and its stamp must change together. With a period of 3600 seconds and
    // a clock at 10000, the stamp becomes 6400, which leaves no seconds to wait.
    state.magicChestSecLeft = 0;
    // The countdown is worked out from this stamp on loading, and must not come back.
    state.lastMagicChestSec = getTimeSec() - MAGIC_CHEST_DRAW_PERIOD;
    refreshInfo();
    sendItemPurchasedEvent("Magic Chest Open", 1, MAGIC_CHEST_OPEN_COST);
    state.saveState();
}

// Builds the chest's dialog and the list of prizes beside it. Clearing isChestRewardShown marks
// that this opening has not shown its reward yet; showMCRItemDescription sets it again.
void CBaseLayer::showMagicChestDropDlg() {
    isChestRewardShown = false;
    const WidgetRef dialog = loadLayout("Image/magic_chest_dlg.json");
    magicChestDialog = dialog;

    Widget* panel = centerPanel(*dialog, "imageBG");
    if (SC_TYPE) {
        panel->setScale(SC_DLG_SCALE * 0.8f);
        panel->setPositionY(SC_HEIGHT_HALF + 100);
    }
    Widget* chest = dialog->seek("imgviewChestbox");
    chest->setScale(2);
    chest->onClick([this] { onOpenMagicChestBox(); });
    setLabelText(*dialog, "lbDesc", "Magic Chest Drop!\nTap to see what's inside");
    addButtonEvent(dialog, "btnClose", Tag::CloseMagicChest);
    showPopup(dialog, Popup::MagicChest, BLACK, LIGHT_TINT);

    // The character's drop has to be in place before listPrizes reads the drops. The list is added
    // to the dialog's parent, not to the dialog, so this part must follow showPopup.
    stockCharacterDrop(gameState());
    chestPrizeItem = dialog->getParent()->addChild(
        loadPrizeList(listPrizes(gameState().chestDropItems), [this](int row) { onClickPrizeItem(row); }));
}

// Works out the chance of the tapped prize from its share of all weights. The row is checked
// against the current drops, which may have become fewer since the list was built.
void CBaseLayer::onClickPrizeItem(int row) {
    const std::vector<tagChestDropItem>& drops = gameState().chestDropItems;
    if (!chestPrizeItem || row >= std::ssize(drops))
        return;
    // Summing in a double keeps the fraction in the division below. With weights of 10, 30 and 60,
    // row 1 gives 30 * 100 / 100, shown as "30.00%". A total of zero gives a chance of 0 instead
    // of a division by zero.
    double total = 0;
    for (const tagChestDropItem& drop : drops)
        total += drop.weight;
    const double chance = total > 0 ? drops[row].weight * 100 / total : 0;
    setLabelText(*chestPrizeItem, "lblChanceWin", engine::format("Chance to win : %.2f%%", chance));
}

// Draws the prize first and then hands playChestShow the picture, the amount and two callbacks,
// one that describes the prize and one that pays it. The chest is counted in freeChestCount even
// when nothing is drawn.
void CBaseLayer::onOpenMagicChestBox() {
    if (!magicChestDialog)
        return;
    LCommon& state = gameState();
    ++state.freeChestCount;
    ChestShow opening{.closedChest = magicChestDialog->seek("imgviewChestbox")};

    // A negative index means that no drop could be drawn. The show then runs with the closed chest
    // alone, without a prize or a payment.
    chestDropIndex = drawByWeight(state.chestDropItems, &tagChestDropItem::weight);
    if (chestDropIndex < 0) {
        isChestRewardShown = true; // There is none to wait for.
        return playChestShow(opening);
    }
    // A copy, since the server may replace the drops while the chest opens.
    const tagChestDropItem drop = state.chestDropItems[chestDropIndex];
    auto* label = magicChestDialog->seek<Label>("lbDesc");
    opening.prizePicture = LCommon::getRewardItemImagePath(drop.item);
    opening.amount = drop.count;
    opening.description = label;
    // Both callbacks hold their own copy of the drop, since they may run after this method has
    // returned and its local is gone.
    opening.describe = [this, label, drop] { showMCRItemDescription(label, drop); };
    opening.pay = [this, drop] { rewardMagicChestItem(drop); };
    playChestShow(opening);
}

void CBaseLayer::showMCRItemDescription(Label* label, const tagChestDropItem& drop) {
    label->setString(captionOf(drop));
    isChestRewardShown = true;
}

// Pays the drop and starts the next wait. The reward, the full countdown and its stamp are all set
// before saveState, so that a saved reward goes with a saved wait.
void CBaseLayer::rewardMagicChestItem(const tagChestDropItem& drop) {
    LCommon& state = gameState();
    credit(state, drop);
    state.magicChestSecLeft = MAGIC_CHEST_DRAW_PERIOD;
    state.lastMagicChestSec = getTimeSec();
    // The rating popup and the report of the win belong to the regular map; on other scenes the
    // reward is paid without them.
    if (sceneId == SCENE_REGULAR_MAP) {
        scheduleOnce(&CBaseLayer::showRatePopup, RATE_PROMPT_DELAY);
        sendItemsWonEvent("Regular map magic chest", drop.name, drop.count);
    }
    state.saveState();
    refreshInfo();

    // The countdown's frame and the button are looked up separately, and either may be absent from
    // the action bar.
    if (Widget* countdown = actionBarLayer->find("frameMCTime"))
        countdown->setVisible(true);
    // Stopping an animation can leave the button at an in-between size, so its scale is put back
    // to 1.
    if (Widget* button = actionBarLayer->find("btnMagicChest")) {
        button->stopAllActions();
        button->setScale(1);
    }
}
