/*
 * Hands out two kinds of chest: a free one after a failed level, and the prize box of a won boss
 * battle. Both draw a row by weight and play the same chest show, but they pay at different times.
 * The free chest is drawn at the click and paid by a callback of the show, with a save of its own,
 * while the boss prize is drawn and paid first and the box merely reveals it. The result of the
 * draw is kept in rewardFreeChest or chosenReward, so that the later callbacks speak of the same
 * prize.
 */
#include "game/screen/CBubbleGame.h"

#include "engine/Engine.h"
#include "framework/ChestShow.h"
#include "framework/DialogParts.h"
#include "game/screen/GameTags.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr int FREE_CHEST_COUNT = 3;

Widget* freeChest(Node& dialog, int index) {
    return dialog.seek(format("btnFreeChest%d", index));
}

/// The good-effort chest numbers its kinds of prize as the bosses do.
BossRewardKind kindOf(const tagMagicChestInfo& prize) {
    return static_cast<BossRewardKind>(prize.rewardType);
}

// A curBossId below 0 falls back to boss 0, and an unknown one throws. chosenReward is an index
// into this list, so curBossId has to stay the same from the payment until the box has been
// opened.
const auto& bossRewards() {
    return g_BMBossList.at(std::max(0, gameState().curBossId)).rewards;
}

struct PrizeLook {
    std::string picture;
    // The free chest takes only the picture from here and sets a scale of its own.
    float scaleInBossBox;
};

PrizeLook lookOfPrize(BossRewardKind kind, int boost) {
    switch (kind) {
    case BossRewardKind::Lives:
        return {"Image/magic_chest/item_live.png", 0.28f};
    case BossRewardKind::Coins:
        return {"Image/magic_chest/item_coin.png", 0.33f};
    case BossRewardKind::Tickets:
        return {"Image/magic_chest/item_ticket.png", 0.33f};
    case BossRewardKind::DailySpins:
        return {"Image/spin_new/spin_items/spin_dailyspin1.png", 0.33f};
    default:
        return {format("Image/magic_chest/item_%d.png", boost), 0.3f};
    }
}

std::string describePrize(int amount, const std::string& name) {
    return format("You won %d %s!", amount, name);
}

void grant(RewardSource source, BossRewardKind kind, int boost, int amount) {
    LCommon& state = gameState();
    switch (kind) {
    case BossRewardKind::Lives:
        state.addLiveCount(amount);
        state.addItemsWonToHistory(source, WON_LIVES, amount);
        break;
    case BossRewardKind::Coins:
        state.addMagicCount(amount);
        state.addItemsWonToHistory(source, WON_COINS, amount);
        break;
    case BossRewardKind::Tickets:
        state.addTicketCount(amount);
        state.addItemsWonToHistory(source, WON_TICKETS, amount);
        break;
    case BossRewardKind::DailySpins:
        // The spins stop at the limit while the history notes the whole prize. If the limit were
        // 10, then 9 spins and a prize of 3 would end at 10 and be noted as 3.
        state.spinCount = std::min(state.spinCount + amount, MAX_SPIN_COUNT);
        state.addItemsWonToHistory(source, WON_DAILY_SPINS, amount);
        break;
    default:
        // Any other kind is read as a boost, and at() throws for a number outside the table. Rows
        // that may hold such a number must not get here unchecked; rewardFreeChestItem() tests the
        // range and adds the boost itself.
        addSaturating(state.boostCount.at(boost), amount);
        state.addItemsWonToHistory(source, boost, amount);
    }
}

} // namespace

void CBubbleGame::showFreeChestAfterFail() {
    // recordLoss() counts this up. It starts from 0 again as soon as the chest is offered, whether
    // or not the player picks one.
    gameState().nFailedGameLifeTime = 0;
    isShownFreeChest = true;
    looseChestDialog->setVisible(true);
    // The dialog starts 300 lower, and the move gives the same 300 back, so it ends where the
    // layout has it.
    looseChestDialog->setPosition(looseChestDialog->getPosition() - Vec2(0, 300));
    looseChestDialog->runAction(moveBy(0.3f, {0, 300}));
    for (int index = 0; index < FREE_CHEST_COUNT; ++index) {
        Widget* chest = freeChest(*looseChestDialog, index);
        chest->onClick([this, chest] { onSelectFreeChest(*chest); });
        bounce(chest);
    }
}

void CBubbleGame::onSelectFreeChest(Widget& chest) {
    // All the chests are shut off before the draw, so a second tap cannot draw and pay another
    // prize while the show runs.
    for (int index = 0; index < FREE_CHEST_COUNT; ++index)
        freeChest(*looseChestDialog, index)->setTouchEnabled(false);
    LCommon& state = gameState();
    const int row = drawByWeight(state.magicChestList, &tagMagicChestInfo::weight);
    // A negative row means that nothing was drawn. hideFreeChest() still has to run, because it is
    // what carries the game on to gameEnd().
    if (row < 0) {
        hideFreeChest();
        return;
    }
    // The row is copied into a member because the callbacks below need the prize later, when this
    // method has returned and the list may have changed.
    rewardFreeChest = state.magicChestList[row];
    const tagMagicChestInfo& prize = rewardFreeChest;
    if (kindOf(prize) != BossRewardKind::Lives && kindOf(prize) != BossRewardKind::Tickets)
        ++state.freeChestSelectCount;
    looseChestDialog->seek("lbIntro")->runAction(fadeOut(0.3f));
    playChestShow({.closedChest = &chest,
                   .size = ChestShow::Size::Small,
                   .prizePicture = lookOfPrize(kindOf(prize), prize.item).picture,
                   .prizeScale = kindOf(prize) == BossRewardKind::Tickets ? 0.2f : 0.18f,
                   .amount = prize.amount,
                   .description = looseChestDialog->seek<Label>("lbDesc"),
                   .describe = [this] { showFreeChestDescription(); },
                   .pay = [this] { rewardFreeChestItem(); }});
}

void CBubbleGame::showFreeChestDescription() {
    setLabelText(*looseChestDialog, "lbDesc", describePrize(rewardFreeChest.amount, rewardFreeChest.name));
    // 3 seconds of reading and 0.3 of fading make up the 3.3 after which the dialog is hidden, so
    // these times have to change together.
    looseChestDialog->seek("MainPanel")->runAction(sequence(delay(3), fadeOut(0.3f)));
    scheduleOnce(&CBubbleGame::hideFreeChest, 3.3f);
}

void CBubbleGame::hideFreeChest() {
    looseChestDialog->setVisible(false);
    gameEnd();
}

// Runs as the pay step of the chest show. The state is saved here because the save in
// settleLevel() is not part of this path.
void CBubbleGame::rewardFreeChestItem() {
    const tagMagicChestInfo& prize = rewardFreeChest;
    LCommon& state = gameState();
    switch (kindOf(prize)) {
    case BossRewardKind::Lives:
        grant(SOURCE_GOOD_EFFORT_CHEST, BossRewardKind::Lives, prize.item, prize.amount);
        sendItemsWonEvent("Won good effort chest", "Lives", prize.amount);
        break;
    case BossRewardKind::Coins:
        grant(SOURCE_GOOD_EFFORT_CHEST, BossRewardKind::Coins, prize.item, prize.amount);
        sendItemsWonEvent("Won good effort chest", "Coins", prize.amount);
        break;
    case BossRewardKind::Tickets:
        grant(SOURCE_GOOD_EFFORT_CHEST, BossRewardKind::Tickets, prize.item, prize.amount);
        break;
    default:
        // Every other prize is one of the row's boost, whatever amount the row names. The rows come from
        // the server, so one that names no boost gives nothing.
        if (prize.item <= BOOST_NONE || prize.item >= std::ssize(state.boostCount))
            break;
        addSaturating(state.boostCount[prize.item], 1);
        state.addItemsWonToHistory(SOURCE_GOOD_EFFORT_CHEST, prize.item, prize.amount);
    }
    state.saveState();
    refreshInfo();
}

void CBubbleGame::showBattleModeWinDlg() {
    const WidgetRef dialog = loadLayout("Image/battle_mode_win_dlg.json");
    Widget* panel = dialog->seek("imageBG");
    placeResultPanel(*panel);
    Widget* box = dialog->seek("imgviewRewardbox");
    box->setScale(2);
    box->onClick([this, box] { onOpenBMRewardBox(*box); });
    showPopup(dialog, dialog->seek("btnClose"), GamePopup::BossResult, BLACK, LIGHT_TINT);
    dropIn(*panel);
}

/// The box shows the prize that the win has paid already.
void CBubbleGame::onOpenBMRewardBox(Widget& box) {
    const tagBMRewradInfo& prize = bossRewards().at(chosenReward);
    const PrizeLook look = lookOfPrize(prize.kind, prize.item);
    auto* label = box.getParent()->seek<Label>("lblDesc");
    // No pay step is given, as rewardBattleModeItem() has done the paying; adding one would grant
    // the prize twice.
    playChestShow({.closedChest = &box,
                   .prizePicture = look.picture,
                   .prizeScale = look.scaleInBossBox,
                   .amount = prize.amount,
                   .description = label,
                   .describe = [this, label] { showBMRewardDescription(*label); }});
}

void CBubbleGame::showBMRewardDescription(Label& label) const {
    const tagBMRewradInfo& prize = bossRewards().at(chosenReward);
    label.setString(describePrize(prize.amount, prize.name));
}

/// A won battle is over at once: its prize is drawn and paid with the rest of the win, to be saved with it.
void CBubbleGame::rewardBattleModeItem() {
    chosenReward = drawByWeight(bossRewards(), &tagBMRewradInfo::weight);
    const tagBMRewradInfo& prize = bossRewards().at(chosenReward);
    LCommon& state = gameState();
    grant(SOURCE_BOSS_BATTLE, prize.kind, prize.item, prize.amount);
    state.bBattleModeActive = false;
    // openBossBattleIfDue() measures the distance to the next battle from this level. If the
    // interval were 20, a battle won at 40 would make the next one due at 60.
    state.nLastLevelBMCompleted = state.nMaxLevel;
    sendItemsWonEvent("Boss mode", prize.name, prize.amount);
}
