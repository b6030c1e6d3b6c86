// The buttons that only the regular map has, and their countdowns.

#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "maps/CLevelSelect.h"
#include "maps/HudParts.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float LEFT_COLUMN = 55;
// How far below the action bar the buttons of the left column stand.
constexpr float GOLD_PASS_DEPTH = 290;
// The sale button takes this place when battle mode is not active.
constexpr float BATTLE_DEPTH = 400;
// Belongs to the first bonus that is running, whichever it is; KING_DEPTH is used only when both
// run.
constexpr float QUEEN_DEPTH = 535;
constexpr float KING_DEPTH = 655;

constexpr Vec2 CHARACTERS_POSITION{60, 80};

// Lifts the notes over the buttons that they partly cover.
constexpr int NOTE_Z = 1;
constexpr int VIP_LEVEL_FOR_WORLD = 3;
constexpr char SPIN_COUNT_LABEL[] = "lb_daily_spin_count";
constexpr char NOTE_PICTURE[] = "Image/level/bg_gold_pass.png";

constexpr ButtonPictures HUT{"Image/mushroom/btn_mushroom_map_normal.png",
                             "Image/mushroom/btn_mushroom_map_pressed.png"};
constexpr ButtonPictures SPIN{"Image/spin_new/btn_spin_map_n.png", "Image/spin_new/btn_spin_map_p.png"};
constexpr ButtonPictures GOLD_PASS{"Image/level/btn_gold_pass_n.png", "Image/level/btn_gold_pass_p.png"};
constexpr ButtonPictures SALE{"Image/sales/btn_map_sale_n.png", "Image/sales/btn_map_sale_p.png"};
constexpr ButtonPictures VIDEO{"Image/tv/btn_tv_n.png", "Image/tv/btn_tv_p.png"};
constexpr ButtonPictures VIP_LOCKED{"Image/vip/btn_map_vip_world_locked_n.png",
                                    "Image/vip/btn_map_vip_world_locked_p.png"};
constexpr ButtonPictures VIP_OPEN{"Image/vip/btn_map_vip_world_unlocked_n.png",
                                  "Image/vip/btn_map_vip_world_unlocked_p.png"};
constexpr ButtonPictures CHARACTERS{"Image/level/btn_characters_n.png", "Image/level/btn_characters_p.png"};
constexpr ButtonPictures HALLOWEEN{"Image/level/btn_halloween_n.png", "Image/level/btn_halloween_p.png"};
constexpr ButtonPictures XMAS{"Image/level/btn_xmas_n.png", "Image/level/btn_xmas_p.png"};
constexpr ButtonPictures VALENTINE{"Image/level/btn_valentine_n.png", "Image/level/btn_valentine_p.png"};

/// A bonus from the wheel, which shows while it lasts.
struct RoyalBonus {
    const char* button;
    const char* picture;
    const char* plate;
    const char* label;
    // A pointer to a member lets one loop read each bonus's own counter from the game state.
    int LCommon::*secondsLeft;
};

// The names given here are sought again on each tick, and placeSeasonButtons repeats the two
// button names, so a change has to be made in both places. The order of the rows decides which
// bonus gets the upper place.
constexpr RoyalBonus ROYAL_BONUSES[] = {
    {"btn_queen_kali", "Image/spin_new/queen_kali.png", "bg_lb_queen_kali", "lb_queen_time",
     &LCommon::spinBonusQueenKaliSec},
    {"btn_king_jack", "Image/spin_new/king_jack.png", "bg_lb_king_jack", "lb_king_time",
     &LCommon::spinBonusKingJackSec},
};

// The time written here only fills the label until a refresh finds it by labelName. The plate is
// returned so that the caller can still scale it.
ImageView* addTimePlate(Node& button, const char* plateName, const char* labelName, std::string_view font,
                        float fontSize) {
    ImageView* plate = addPicture(button, "Image/spin_new/bg_royal_time.png", aboveFoot(button, 0));
    plate->setName(plateName);
    addText(*plate, "23:59", font, fontSize, plate->getContentSize().center() - Vec2{0, 3})
        ->setName(labelName);
    return plate;
}

/// How far the current character's wins have come towards the next play in the hut.
std::string hutProgressText(const LCommon& state) {
    const int target = state.characters.at(static_cast<std::size_t>(state.curChara)).mushroomPlay;
    // Multiplying by 100.0 first keeps the fraction: 3 wins out of 8 give "37.5%". A target of 0
    // would mean a division by zero, so it yields "0.0%".
    return engine::format("%.1f%%", target > 0 ? state.nCharaSuccessLevel * 100.0 / target : 0.0);
}

} // namespace

void CLevelSelect::initLeftColumn() {
    initMailboxButton();
    initGoldPassButton();

    Widget* battle = guiPane->seek("btnBattleMode");
    battle->setPosition(belowBar(LEFT_COLUMN, BATTLE_DEPTH));
    // This tag lies in the range of the level tags, so the dispatcher in MapScreen treats a tap as
    // one on the level BOSS_LEVEL_SLOT.
    registerClick(battle, config.tags.firstLevel + BOSS_LEVEL_SLOT);
    Widget* battleTime = battle->seek("lblBMTime");
    // The shift is relative to where the label stands, so running this method twice would lower it
    // by another 4.
    battleTime->setPosition(battleTime->getPosition() - Vec2{0, 4});

    for (const RoyalBonus& bonus : ROYAL_BONUSES) {
        // The position is left empty because refreshRoyalBonuses sets it whenever the bonus is
        // shown. No click is registered: the button only displays the time.
        Button* button = addHudButton(bonus.button, {bonus.picture}, {});
        button->setScale(1.1f);
        addTimePlate(*button, bonus.plate, bonus.label, HUD_LIGHT_FONT, 23);
    }

    // With battle mode active the sale stands 535 below the bar, otherwise it moves up to 400, the
    // place that the battle button leaves free.
    const float saleDepth = gameState().bBattleModeActive ? QUEEN_DEPTH : BATTLE_DEPTH;
    Button* sale = addHudButton("btnSales", SALE, belowBar(LEFT_COLUMN, saleDepth));
    addTimePlate(*sale, "bg_sale_img", "lb_sale_time", HUD_FONT, 20)->setScale(1.1f);
    registerClick(sale, TAG_SALE);
    sale->setVisible(false);
}

void CLevelSelect::initRightColumn() {
    initHutButton();

    Button* spin = addHudButton("btn_daily_spin", SPIN, {SC_WIDTH - 65, 270});
    // The badge is created under the same name that onTimer uses to write the spin count.
    addCountBadge(*spin, SPIN_COUNT_LABEL);
    registerClick(spin, TAG_DAILY_SPIN);

    Button* video = addHudButton("btn_tv", VIDEO, belowBar(SC_WIDTH - 60, 80));
    addPicture(*video, "Image/tv/label_tv.png", {59, 20})->setName("lb_tv_count_back");
    addText(*video, "0/5", HUD_FONT, 22, {59, 20})->setName("lb_tv_count");
    registerClick(video, TAG_VIDEO);
    video->setVisible(false);
}

// With plays left, the hut is a bouncing button with their number. Without any, or with the hut
// not supported, it shows a lock and the progress towards the next play, and no click is
// registered.
void CLevelSelect::initHutButton() {
    const LCommon& state = gameState();
    Button* hut = addHudButton("btnMushroomMap", HUT, {SC_WIDTH - 65, 560});
    if (SUPPORT_MUSHROOM_HUT && state.cntMushroomPlay > 0) {
        registerClick(hut, TAG_HUT);
        bounce(hut);
        addNumberBadge(*hut, state.cntMushroomPlay);
        return;
    }
    // This changes only the look; the touches have to be switched off separately.
    hut->setBright(false);
    hut->setTouchEnabled(false);
    addPicture(*hut, "Image/select_boost/btn_lock.png", hut->getContentSize().center(), 0.9f);
    addPicture(*hut, "Image/select_boost/bg_text.png", aboveFoot(*hut, 18), 0.8f);
    addText(*hut, hutProgressText(state), HUD_FONT, 26, aboveFoot(*hut, 15))->setName("lblHutProgress");
}

void CLevelSelect::initGoldPassButton() {
    Button* button = addHudButton("btnGoldPass", GOLD_PASS, belowBar(LEFT_COLUMN, GOLD_PASS_DEPTH));
    registerClick(button, TAG_GOLD_PASS);
    ImageView* plate = addPicture(*button, "Image/level/bg_goldpass_num.png", aboveFoot(*button, 25));
    // Stays empty until the first onTimer fills in the count.
    addText(*plate, "", HUD_FONT, 20, plate->getContentSize().center() - Vec2{0, 4})
        ->setName("lbNumGoldPass");

    // The note's left middle is put at the button's position plus this offset. Subtracting the
    // same offset inside the note leads back to the button's position, so the copied picture at
    // the end lands exactly on the button. Both uses must change together.
    constexpr Vec2 NOTE_OFFSET{20, 20};
    Button* note =
        addHudButton("dlg_gold_pass_description", {NOTE_PICTURE}, button->getPosition() + NOTE_OFFSET);
    note->setAnchorPoint({0, 0.5f});
    note->setZOrder(NOTE_Z);
    note->setVisible(false);
    // Shares the button's tag, so a tap on the note does the same as one on the button.
    registerClick(note, TAG_GOLD_PASS);

    const float middle = note->getContentSize().height / 2;
    addPicture(*note, "Image/spin_new/spin_items/spin_gold_pass.png", {296, middle - 10});
    addText(*note, "Golden Pass allows you to skip a level", HUD_LIGHT_FONT, 23, {115, middle})
        ->setDimensions({170, 0});
    // The note covers a part of its button, so it carries a copy.
    addPicture(*note, "Image/spin_new/btn_gold_pass_n.png", Vec2{0, middle} - NOTE_OFFSET);
}

void CLevelSelect::initSeasonButtons() {
    registerClick(addHudButton("btnCharacters", CHARACTERS, CHARACTERS_POSITION),
                  config.tags.characterSelection);
    // The three seasons get no position here, since placeSeasonButtons works it out on every tick.
    registerClick(addHudButton("btnHalloween", HALLOWEEN, {}), TAG_HALLOWEEN);
    registerClick(addHudButton("btnXmas", XMAS, {}), TAG_XMAS);
    registerClick(addHudButton("btnValentine", VALENTINE, {}), TAG_VALENTINE);
}

/// The seasons stand above the characters' button. On a short screen they move up beside the left column
/// while that reaches down to them.
void CLevelSelect::placeSeasonButtons() {
    constexpr float STEP = 100;
    constexpr float ROOM_BELOW_BUTTON = 110;
    // Starts at the top of the screen, so that with no button visible above, the seasons keep
    // their usual place.
    float lowest = SC_HEIGHT;
    for (const char* above : {"btnBattleMode", "btn_queen_kali", "btn_king_jack"}) {
        // Hidden buttons take up no room, so visibility must be up to date before this runs.
        if (const Widget* button = guiPane->seek(above); button->isVisible())
            lowest = std::min(lowest, button->getPosition().y);
    }

    // The usual places are at heights 380, 280 and 180, above the characters' button at 80. They
    // hold while the lowest visible button stands at 490 or higher. If 1000 units lie below the
    // bar, a bonus at depth 655 stands at 345, so the seasons move to 920, 820 and 720 in the
    // second column.
    Vec2 point = CHARACTERS_POSITION + Vec2{0, 3 * STEP};
    if (point.y + ROOM_BELOW_BUTTON > lowest)
        point = belowBar(168, 80);
    for (const char* season : {"btnHalloween", "btnXmas", "btnValentine"}) {
        guiPane->seek(season)->setPosition(point);
        point.y -= STEP;
    }
}

// The locked and the open button share one position, and updateVipUI shows exactly one of them.
void CLevelSelect::initVipUI() {
    addVipStatusButton();
    registerClick(addHudButton("btnVipWorldLocked", VIP_LOCKED, worldButtonPosition()), TAG_VIP_WORLD_LOCKED);
    registerClick(addHudButton("btnVipWorldUnLocked", VIP_OPEN, worldButtonPosition()), TAG_VIP_WORLD);

    Button* note = addHudButton("vipLockedInfo", {NOTE_PICTURE}, {});
    const Vec2 center = note->getContentSize().center();
    note->setFlippedX(true);
    // Half the note's width plus 50 keeps its near edge 50 to the left of the button's centre: a
    // note 300 wide is moved by 200.
    note->setPosition(worldButtonPosition() - Vec2{center.x + 50, 0});
    note->setZOrder(NOTE_Z);
    note->setVisible(false);
    addPicture(*note, "Image/vip/img_SILVER.png", center + Vec2{94, 7}, 0.38f);
    addText(*note, "You need the\nSILVER VIP Level\nto unlock the\nVIP WORLD!", HUD_LIGHT_FONT, 20,
            center + Vec2{-80, -5});
    registerClick(note, TAG_VIP_WORLD_LOCKED);
    // Must be set before updateVipUI, which dereferences it as soon as the VIP world is open.
    vipLockedInfo = note;
    updateVipUI();
}

void CLevelSelect::updateVipUI() {
    const bool isOpen = gameState().vipLevel >= VIP_LEVEL_FOR_WORLD;
    guiPane->seek("btnVipWorldLocked")->setVisible(!isOpen);
    guiPane->seek("btnVipWorldUnLocked")->setVisible(isOpen);
    // The note explains how to unlock the world, so it goes once that is done. While the world is
    // locked, its visibility is left as it was.
    if (isOpen)
        vipLockedInfo->setVisible(false);
}

// Closes the gap when only one bonus runs: the depth moves on only after a bonus was shown. King
// alone stands at 535; with both, queen stands at 535 and king at 655.
void CLevelSelect::refreshRoyalBonuses() {
    float depth = QUEEN_DEPTH;
    for (const RoyalBonus& bonus : ROYAL_BONUSES) {
        const int seconds = gameState().*bonus.secondsLeft;
        Widget* button = guiPane->seek(bonus.button);
        button->setVisible(seconds > 0);
        if (seconds <= 0)
            continue;
        button->setPosition(belowBar(LEFT_COLUMN, depth));
        setLabelText(*button, bonus.label, getTimeHourMin(seconds));
        depth = KING_DEPTH;
    }
}

// The battle button and the bonuses are shown, hidden and placed before placeSeasonButtons, which
// measures them; in another order the seasons would follow the state of the previous tick. The
// buttons are found by name, so the columns and the season buttons must have been built before the
// first tick.
void CLevelSelect::onTimer() {
    MapScreen::onTimer();
    const LCommon& state = gameState();
    guiPane->seek("btnBattleMode")->setVisible(state.bBattleModeActive);
    setCountBadge(*guiPane->seek("btn_daily_spin"), SPIN_COUNT_LABEL, state.spinCount);
    refreshRoyalBonuses();
    placeSeasonButtons();
    refreshMailbox();
    setLabelText(*guiPane, "lbNumGoldPass", getDotDigit(state.goldenPassCount));
}
