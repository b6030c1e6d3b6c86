// The four quests: their progress, collecting a reward, exchanging a quest, and the badge that counts them.

#include "engine/Engine.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Color UNEARNED{200, 200, 200};
constexpr int Z_FLYING_REWARD = 40;
constexpr int POWERUP_BUTTON_ROWS = 6;

struct Glow {
    const char* file;
    int tag;
    float scale;
    int z;
};

// The tags must differ, since setGlowing finds and removes each effect by its tag. The z values
// put one effect below the other.
constexpr Glow GLOWS[] = {
    {"Image/animation/quests/Glowing1.plist", 100, 1, -1},
    {"Image/animation/quests/Glowing3.plist", 101, 0.85f, 1},
};

/// The widgets of one quest in the dialog.
struct QuestRow {
    Widget& dialog;
    int slot;

    template <class T = Widget>
    T* part(std::string_view suffix) const {
        // Slots count from 0 and the layout's names from 1: slot 0 with the suffix "desc" finds
        // "quest1_desc".
        return dialog.seek<T>(engine::format("quest%d_%s", slot + 1, suffix));
    }
    // The progress parts and the done parts take turns: a row shows the first pair until its
    // reward is collected and the second pair afterwards.
    std::array<Widget*, 2> progressParts() const { return {part("progressbar"), part("completion")}; }
    std::array<Widget*, 2> doneParts() const { return {part("collect_done"), part("reward_item_tick")}; }
};

// Serves both the picture in the row and the one that flies to the action bar. A reward that is
// neither a boost nor coins stays hidden.
void showReward(ImageView& picture, const tagQuest& quest) {
    const bool isBoost = quest.rewardType == QUEST_REWARD_BOOST;
    picture.setVisible(isBoost || quest.rewardType == QUEST_REWARD_COINS);
    picture.setPicture(isBoost ? engine::format("Image/boosts/boost_%d.png", quest.rewardItem)
                               : "Image/common/item_magic.png");
    picture.setScale(isBoost ? 0.4f : 1);
}

// Removes the old effects before adding new ones, so repeated calls never stack them up, and a
// call with false just clears them.
void setGlowing(const QuestRow& row, bool glows) {
    Widget* ground = row.part("reward_item_bg");
    for (const Glow& glow : GLOWS) {
        if (Node* old = ground->getChildByTag(glow.tag))
            old->removeFromParent();
        if (!glows)
            continue;
        Node* particles = ground->addChild(make<ParticleSystem>(glow.file), glow.z);
        particles->setTag(glow.tag);
        particles->setScale(glow.scale);
        particles->setPosition(ground->getContentSize().center());
    }
}

// Sets a row completely from its quest, whatever it showed before. An achieved quest counts as 100
// percent without asking questPercent, and its caption becomes "Collect".
void fillRow(const QuestRow& row, const tagQuest& quest) {
    const int percent = quest.achieved ? 100 : questPercent(quest);
    row.part<Label>("desc")->setString(LCommon::getQuestDescription(quest));
    row.part<LoadingBar>("progressbar")->setPercent(static_cast<float>(percent));
    row.part<Label>("completion")->setString(quest.achieved ? "Collect" : engine::format("%d%%", percent));
    // The parts are hidden by opacity rather than visibility, which lets fadeToDone blend one pair
    // into the other.
    for (Widget* part : row.progressParts())
        part->setOpacity(quest.collected ? 0 : OPAQUE);
    for (Widget* part : row.doneParts())
        part->setOpacity(quest.collected ? OPAQUE : 0);
    // The exchange button is dimmed while a reward waits, matching onQuestItemRefresh, which then
    // refuses the exchange.
    row.part("refresh")->setBright(!quest.isCollectable());

    showReward(*row.part<ImageView>("reward_item"), quest);
    row.part<Label>("reward_desc")->setString(engine::format("+%d", quest.rewardAmount));
    for (const char* part : {"reward_item_bg", "reward_item", "reward_desc"})
        row.part(part)->setColor(quest.achieved ? WHITE : UNEARNED);
    setGlowing(row, quest.isCollectable());
}

// Reaches by animation the look that fillRow gives a collected quest at once.
void fadeToDone(const QuestRow& row) {
    constexpr float SECONDS = 0.5f;
    for (Widget* part : row.progressParts())
        part->runAction(fadeOut(SECONDS));
    for (Widget* part : row.doneParts())
        part->runAction(fadeIn(SECONDS));
    setGlowing(row, false);
    row.part("refresh")->setBright(true);
}

/// The widget of the action bar that a quest's reward flies to.
std::string destinationOf(const tagQuest& quest) {
    if (quest.rewardType == QUEST_REWARD_COINS)
        return "icon_magic";
    // Looks for the button whose powerup matches the reward. Without a match the row ends at 6,
    // and onQuestItemEvent does without the flight if the action bar has no such widget.
    int row = 0;
    while (row < POWERUP_BUTTON_ROWS && animal_powerup_info.at(row).type != quest.rewardItem)
        ++row;
    return engine::format("btn_Powerup_%d", row);
}

// Goes through world coordinates, so the two nodes may sit in different branches of the scene.
Vec2 centerIn(const Node& space, const Node& node) {
    return space.convertToNodeSpace(node.convertToWorldSpace(node.getContentSize().center()));
}

// Credits the reward to its counter, to the total won from quests and to the history. A reward of
// another type changes nothing.
void payQuest(const tagQuest& quest) {
    LCommon& state = gameState();
    if (quest.rewardType == QUEST_REWARD_COINS) {
        state.coinsFromQuests += quest.rewardAmount;
        state.addMagicCount(quest.rewardAmount);
        state.addItemsWonToHistory(SOURCE_QUEST, WON_COINS, quest.rewardAmount);
    } else if (quest.rewardType == QUEST_REWARD_BOOST) {
        addSaturating(state.boostCount.at(quest.rewardItem), quest.rewardAmount);
        state.totalPowerupsQuest += quest.rewardAmount;
        state.addItemsWonToHistory(SOURCE_QUEST, quest.rewardItem, quest.rewardAmount);
    }
}

} // namespace

// An open dialog is kept instead of a second one being built. The taps are attached once here, and
// questDialog must be set before showQuest, which does nothing without it.
void CBaseLayer::showQuestDlg() {
    if (questDialog)
        return;
    const WidgetRef dialog = loadLayout("Image/quests_dlg.json");
    questDialog = dialog;
    centerPanel(*dialog, "imageBG");
    for (int slot = 0; slot < QUEST_SLOT_COUNT; ++slot) {
        const QuestRow row{*dialog, slot};
        row.part("refresh")->onClick([this, slot] { onQuestItemRefresh(slot); });
        for (const char* part : {"desc", "progressbar_frame", "reward_item_bg"})
            row.part(part)->onClick([this, slot] { onQuestItemEvent(slot); });
    }
    showQuest();
    showPopup(dialog, dialog->seek("btnClose"), Popup::Quests, BLACK, LIGHT_TINT);
}

// Refreshes the open dialog from g_QuestsList and the time left until new quests; with the dialog
// closed there is nothing to do.
void CBaseLayer::showQuest() {
    if (!questDialog)
        return;
    for (int slot = 0; slot < QUEST_SLOT_COUNT; ++slot)
        fillRow({*questDialog, slot}, g_QuestsList[slot]);
    setLabelText(*questDialog, "lbl_new_in_time", getTimeStrForQuestNewIn(gameState().questsDrawSecLeft));
}

// Collects a finished quest's reward. It is marked, paid and saved before the flight starts, so
// leaving in mid-flight does not lose it.
void CBaseLayer::onQuestItemEvent(int slot) {
    tagQuest& quest = g_QuestsList.at(slot);
    if (!quest.isCollectable() || !questDialog)
        return;
    // The reward is the player's from this moment; its flight only shows it.
    quest.collected = true;
    payQuest(quest);
    gameState().saveState();

    // Without a place to fly to, the closing step runs at once, so the counters and the row are
    // still updated.
    const Widget* destination = actionBarLayer->find(destinationOf(quest));
    if (!destination)
        return afterMoveQuestItem(slot);

    // Both ends are converted to the root layer's space because the flying picture is a child of
    // that layer.
    const Vec2 from = centerIn(*rootLayer, *QuestRow{*questDialog, slot}.part("reward_item"));
    const Vec2 to = centerIn(*rootLayer, *destination);
    const float midway = (from.y + to.y) / 2;
    // The flight takes longer for later slots: 0.7 seconds for slot 0 and 1 second for slot 3.
    const float seconds = 0.7f + 0.1f * static_cast<float>(slot);

    ImageView* reward = rootLayer->addChild(make<ImageView>(), Z_FLYING_REWARD);
    showReward(*reward, quest);
    reward->setPosition(from);
    reward->runAction(sequence(
        spawn(bezierTo(seconds, {100, midway}, {-SC_WIDTH_HALF / 2, midway}, to), rotateBy(seconds, -360)),
        call([this, slot] { afterMoveQuestItem(slot); }), removeSelf()));
}

// The dialog may have been closed or the quest exchanged during the flight, so both are checked
// again before the row fades to its done look.
void CBaseLayer::afterMoveQuestItem(int slot) {
    refreshInfo();
    if (questDialog && g_QuestsList.at(slot).collected)
        fadeToDone({*questDialog, slot});
}

// A quest with a reward waiting is not offered for exchange. The slot goes along as the dialog's
// param, so that the answer knows which quest is meant.
void CBaseLayer::onQuestItemRefresh(int slot) {
    if (!g_QuestsList.at(slot).isCollectable())
        showDialog(DIALOG_EXCHANGE_QUEST, slot);
}

// Takes the coins first and then replaces the quest in its slot. The state is saved whether or not
// the dialog is still open.
void CBaseLayer::exchangeQuest(int slot) {
    if (!trySpendCoins(QUEST_REFRESH_COST))
        return;
    gameState().drawNewQuest(g_QuestsList.at(slot));
    gameState().saveState();
    if (questDialog) {
        // The row may still be fading to "done".
        const QuestRow row{*questDialog, slot};
        // A fade left running would go on changing the opacity that showQuest sets for the new
        // quest.
        for (const auto& parts : {row.progressParts(), row.doneParts()})
            std::ranges::for_each(parts, &Node::stopAllActions);
    }
    showQuest();
    refreshInfo();
    sendItemPurchasedEvent("Quest Refresh", 1, QUEST_REFRESH_COST);
}

// Rebuilds the badge from nothing on each call, so an old number cannot remain. The scale returns
// to 1 before a new bounce starts, and with no reward waiting the button stays plain and still.
void CBaseLayer::refreshQuestsNotif() {
    Widget* button = actionBarLayer->find("button_quest");
    if (!button)
        return;
    button->removeAllChildren();
    button->stopAllActions();
    button->setScale(1);
    if (const int waiting = gameState().collectableQuests(); waiting > 0) {
        addNumberBadge(*button, waiting)->setName("lblQuestBadge");
        bounce(button);
    }
}
