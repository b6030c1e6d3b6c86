// The jackpot: reporting a score, and the standings on the regular map.

#include "app/AppShell.h"
#include "engine/Engine.h"
#include "framework/CBaseLayer.h"
#include "framework/RoundPhoto.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float ROW_PITCH = 50;
// Brings a photo 128 units wide down to 40, which fits within the row pitch of 50.
constexpr float AVATAR_SCALE = 40.0f / 128;
constexpr int HIGHEST_LEVEL_SHOWN = 999;

struct RowColors {
    Color name;
    Color level;
};

/// For the first standing, the second, and all the others.
constexpr std::array<RowColors, 3> ROW_COLORS{{
    {{255, 198, 0}, {234, 248, 133}},
    {{186, 186, 186}, {194, 194, 194}},
    {{255, 158, 94}, {194, 194, 194}},
}};

int shownLevel(const tagJackpotUserInfo& standing) {
    const int groupTop = jackpotMaxLevelNumberInGroup(standing.group);
    // Levels up to 999 are shown as they are. A higher one is replaced by the top level of the
    // player's group, or by REGULAR_LEVEL_COUNT when the group's top is negative.
    if (standing.maxLevel <= HIGHEST_LEVEL_SHOWN)
        return standing.maxLevel;
    return groupTop >= 0 ? groupTop : REGULAR_LEVEL_COUNT;
}

// Builds one line of the standings. The index counts from 0 and goes into the names of the row's
// parts, while the rank shown is one higher.
Ref<ImageView> makeRow(const tagJackpotUserInfo& standing, int index) {
    auto row = make<ImageView>("Image/jackpot/bg_user.png");
    const float middle = row->getContentSize().height / 2;

    RoundPhoto* avatar = row->addChild(make<RoundPhoto>(standing.socialId));
    avatar->setName(engine::format("jackpot_user_avartar_%d", index));
    avatar->setPosition({25, middle});
    avatar->setScale(AVATAR_SCALE);

    // Returns the label so that the name and level columns can be coloured afterwards; the others
    // keep the default colour.
    const auto addColumn = [&](std::string_view column, const std::string& text, float x, float width) {
        Label* label = row->addChild(make<Label>(text, "Image/fonts/MYRIADPRO-BOLD.ttf", 20.0f));
        label->setName(engine::format("jackpot_%s_%d", column, index));
        label->setDimensions({width, ROW_PITCH - 6});
        label->setPosition({x, middle - 4});
        return label;
    };
    // Every index from 2 on shares the last entry: index 5 becomes 2.
    const RowColors& colors = ROW_COLORS[std::min<std::size_t>(index, ROW_COLORS.size() - 1)];
    addColumn("rank", toString(index + 1), 60, 28);
    addColumn("name", standing.name, 150, 140)->setColor(colors.name);
    addColumn("score", getDotDigit(standing.score), 260, 84);
    addColumn("caption", "Lvl", 330, 34);
    addColumn("level", toString(shownLevel(standing)), 365, 38)->setColor(colors.level);
    return row;
}

/// The map has no panel until there are standings. Its button folds it out and away.
Widget* addJackpotPanel(Node& layer) {
    Widget* holder = layer.addChild(loadLayout("Image/jackpot_panel.json"));
    Widget* panel = holder->seek("JackpotPanel");
    // The button sits outside the panel's visibility switch: a click hides a visible panel and
    // shows a hidden one.
    holder->seek("btnJackpot")->onClick([panel] { panel->setVisible(!panel->isVisible()); });
    return panel;
}

} // namespace

void CBaseLayer::refreshJackpotScoreUpdate() {
    const std::vector<tagJackpotUserInfo>& standings = gameState().jackpotUserList;
    Widget* panel = actionBarLayer->find("JackpotPanel");
    // Once made, the panel stays: if the standings become empty later, the code goes on and clears
    // the list instead of returning here.
    if (sceneId != SCENE_REGULAR_MAP || (!panel && standings.empty()))
        return;
    if (!panel)
        panel = addJackpotPanel(*actionBarLayer);

    auto* list = panel->seek<ScrollView>("scroll_view");
    // The rows are rebuilt from scratch on each refresh, so without this the old ones would remain
    // beneath the new.
    list->removeAllChildren();
    list->setInnerSize({list->getContentSize().width, static_cast<float>(standings.size()) * ROW_PITCH});
    // Read back from the container after the resize, so that the rows hang from its real top even
    // if it differs from the size asked for. Heights count upwards: in a container 150 high, three
    // rows are centred at 125, 75 and 25.
    const Size inner = list->container().getContentSize();
    for (int index = 0; index < std::ssize(standings); ++index) {
        list->addChild(makeRow(standings[index], index))
            ->setPosition(
                {inner.width / 2 + 2, inner.height - (static_cast<float>(index) + 0.5f) * ROW_PITCH});
    }
}

void CBaseLayer::updateJackpotScore() {
    const LCommon& state = gameState();
    if (state.mapMode == MapMode::BossBattle || state.mapMode == MapMode::Vip ||
        state.mapMode == MapMode::MushroomHut)
        return;
    // The current level may not have been won yet, in which case the one before it is reported: at
    // level 12 without a score, level 11 is sent. Level 0 has none before it and is sent as it is.
    int level = std::clamp(state.nCurLevel, 0, REGULAR_LEVEL_COUNT - 1);
    if (state.highscores[level] == 0)
        level = std::max(level - 1, 0);
    AppShell::app->updateJackpotScore(level, state.highscores[level]);
}
