/*
 * Runs the dialog that pages through the characters, and the renting, buying and choosing around
 * it. Opening it loads the layout and wires the buttons once; each page turn then refills the same
 * widgets, so a refresh has to set the locked and the open look in full. The character being
 * viewed is kept apart from the one in play, which selectCharacter sets. A purchase ends later, in
 * purchaseSuccessed, possibly before the main layout exists, so the shared refresh checks for that
 * first.
 */
#include "screens/pregame/CSelBoostScene.h"

#include "app/LStoreManager.h"
#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "framework/StoreCredit.h"
#include "screens/pregame/Characters.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float TALL_SCREEN_SCALE = 0.94f;
constexpr float BUY_BUTTON_Y = 80;
constexpr float SELECT_BUTTON_Y = 105;
constexpr int RENTED_TIER = 1;
constexpr const char* NO_TIME = "--:--:--";
/// Read in a row: "Rent Pingu and all the", "Tier 1", "characters".
constexpr std::array RENT_OFFER_LABELS{"lbCharaTier", "lbTxtTier", "lb_txt_characters"};
constexpr float RENT_OFFER_GAP = 6;
constexpr std::string_view GUIDE_FONT = "Image/fonts/MYRIADPRO-BOLD.ttf";
constexpr float LOCKED_GUIDE_FONT_SIZE = 40;
/// Above the bottom of the lock guide.
constexpr float LOCKED_GUIDE_HEIGHT = 38;
constexpr Size LOCKED_GUIDE_BOX{470, 60};
/// Under the rent offer: the tier's rule, and under that the time left of the rental, which moves up into
/// the rule's line when the tier has no rule. A locked character shows the time above its lock guide.
constexpr float RULE_BELOW_OFFER = 32;
constexpr float TIME_BELOW_RULE = 38;
constexpr float TIME_ABOVE_LOCK_GUIDE = 22;
constexpr float TIER_SENTENCE_FONT_SIZE = 17;
constexpr Size TIER_SENTENCE_BOX{520, 42};

// The lock is tested before the tier, so a locked tier 3 character shows its unlock level and not
// the tier sentence. An open character of neither tier 2 nor tier 3 gets an empty text, which
// showGuide takes as the sign to move the time up.
std::string unlockGuideOf(const tagCharacterInfo& chara, bool isLocked) {
    if (isLocked)
        return engine::format("UNLOCKS LEVEL %d", chara.unlockLevel);
    if (chara.tier == 3)
        return chara.name + " and all Tier 3 characters are free after you master all Tier 1 & 2 characters";
    return chara.tier == 2 ? "You must master all Tier 1 characters to unlock Tier 2 characters " : "";
}

void showAbilities(Node& dialog, const tagCharacterInfo& chara) {
    setLabelText(dialog, "lb_reward1", engine::format("+%d", chara.extraBubbles));
    setLabelText(dialog, "lb_reward2", engine::format("x%d", chara.mushroomPlay));
    setLabelText(dialog, "lb_reward3", engine::format("%d%%", chara.dropPercent));
    setLabelText(dialog, "lb_desc2", engine::format("New Hut level every %d map wins", chara.mushroomPlay));

    const tagANIMAL_POWERUP_INFO& powerup = animal_powerup_info.at(chara.id);
    setLabelText(dialog, "lb_pw_title", powerup.name);
    setLabelText(dialog, "lb_pw_description", powerup.description);
    setImage(dialog, "img_boost", powerupPictureOf(chara));
    dialog.seek("img_bg_boost")->setVisible(chara.id != CHARA_KALI);
    // Closed on each refresh, so that a description opened for one character does not stay open on
    // the next page.
    dialog.seek("img_bg_powerup_desc")->setVisible(false);
}

/// The words pulse, each about its middle, so each is given the room it takes at its largest.
void showRentOffer(Node& dialog, const tagCharacterInfo& chara) {
    setLabelText(dialog, "lbCharaTier", "Rent " + chara.name + " and all the");
    setLabelText(dialog, "lbTxtTier", tierTextOf(chara));
    std::array<Node*, RENT_OFFER_LABELS.size()> words{};
    // Measured from the label's content size, so the texts have to be set before the widths are
    // read.
    const auto roomOf = [](const Node* word) { return word->getContentSize().width * (1 + TEXT_SWELL); };
    float width = RENT_OFFER_GAP * static_cast<float>(words.size() - 1);
    for (std::size_t word = 0; word < words.size(); ++word) {
        words[word] = dialog.seek(RENT_OFFER_LABELS[word]);
        width += roomOf(words[word]);
    }
    // Centres the row in its parent. With rooms of 200, 60 and 140 in a parent 600 wide, the row
    // takes 412 with its two gaps and starts at 94, and the words are placed at 194, 330 and 436.
    float left = (words.front()->getParent()->getContentSize().width - width) / 2;
    for (Node* word : words) {
        word->setPositionX(left + roomOf(word) / 2);
        left += roomOf(word) + RENT_OFFER_GAP;
    }
}

/// A locked character's unlock level in large letters on the lock guide, or the sentence about the tier; with
/// either, the time left of the rental.
void showGuide(Node& dialog, const tagCharacterInfo& chara, bool isLocked) {
    const std::string text = unlockGuideOf(chara, isLocked);
    Label* guide = setLabelText(dialog, "lb_tier_desc", text);
    Node* time = dialog.seek("lb_expire_sec");
    // The same label serves locked and open characters in turn, so both branches set its font, box
    // and height. A value set in only one of them would carry over to the next page.
    if (isLocked) {
        const Node* lockGuide = dialog.seek("img_bg_lock_guide");
        guide->setTrueTypeFont(GUIDE_FONT, LOCKED_GUIDE_FONT_SIZE);
        guide->setDimensions(LOCKED_GUIDE_BOX);
        guide->setPositionY(lockGuide->getPosition().y + LOCKED_GUIDE_HEIGHT);
        time->setPositionY(lockGuide->getPosition().y + lockGuide->getContentSize().height +
                           TIME_ABOVE_LOCK_GUIDE);
        return;
    }
    // With the offer at height 300, the rule goes to 268 and the time to 230, or to 268 when there
    // is no rule.
    const float ruleY = dialog.seek(RENT_OFFER_LABELS.front())->getPosition().y - RULE_BELOW_OFFER;
    guide->setTrueTypeFont(GUIDE_FONT, TIER_SENTENCE_FONT_SIZE);
    guide->setDimensions(TIER_SENTENCE_BOX);
    guide->setPositionY(ruleY);
    time->setPositionY(text.empty() ? ruleY : ruleY - TIME_BELOW_RULE);
}

// Switches the dialog between its locked and open looks. btnSelect is not among the parts hidden
// here: on a locked character it carries the price in place of "SELECT" and sits lower.
void showAccess(Node& dialog, const tagCharacterInfo& chara, bool isLocked) {
    for (const char* part : {"btnUnlock", "img_bg_lock_guide", "lblAccessByPurchase"})
        dialog.seek(part)->setVisible(isLocked);
    dialog.seek("img_bg_progress")->setVisible(!isLocked);
    for (const char* label : RENT_OFFER_LABELS)
        dialog.seek(label)->setVisible(!isLocked);
    showRentOffer(dialog, chara);
    showGuide(dialog, chara, isLocked);

    const float percent = unlockPercentOf(chara);
    dialog.seek<LoadingBar>("chara_progress")->setPercent(percent);
    setLabelText(dialog, "lb_progress", percentText(percent));
    setLabelText(dialog, "lbSelectBtnTitle", isLocked ? engine::format("$%s", chara.unlockPrice) : "SELECT");
    dialog.seek("btnSelect")->setPositionY(isLocked ? BUY_BUTTON_Y : SELECT_BUTTON_Y);
}

void flipVisibility(Node& node) {
    node.setVisible(!node.isVisible());
}

} // namespace

// Builds the dialog and wires its buttons; what depends on the character is left to
// refreshUnlockCharacterDlg, which the page buttons call again.
void CSelBoostScene::showUnlockCharacterDlg(int chara) {
    const WidgetRef dialog = loadLayout("Image/select_character.json");
    // Kept in the member before anything is filled in, because the refresh and the click handlers
    // reach the dialog through it.
    tierDialog = dialog;
    centerPanel(*dialog, "imgBG")->setScale(SC_DLG_SCALE * (SC_TYPE ? 1 : TALL_SCREEN_SCALE));
    for (const char* pulsing : {"lbCharaTier", "lbTxtTier", "lb_txt_characters", "lb_tier_desc"}) {
        Widget* label = dialog->seek(pulsing);
        label->runAction(getTextScalingAnimation(label));
    }

    dialog->seek("btn_prev")->onClick([this] { onShowCharacter(-1); });
    dialog->seek("btn_next")->onClick([this] { onShowCharacter(1); });
    // The opened panel is wired as well as its button, so a tap on the panel itself closes it
    // again.
    for (const char* toggle : {"btn_boost_info", "img_bg_powerup_desc"})
        dialog->seek(toggle)->onClick([this] { onBoostInfoDescription(); });
    for (const char* toggle : {"btnTierHelp", "img_bg_tier_help"})
        dialog->seek(toggle)->onClick([this] { onTierHelp(); });
    // Both buttons send the same tag, so it makes no difference which one is pressed;
    // chooseShownCharacter looks at the lock itself.
    addButtonEvent(dialog, "btnSelect", TAG_CHOOSE_CHARACTER);
    addButtonEvent(dialog, "btnUnlock", TAG_CHOOSE_CHARACTER);
    addButtonEvent(dialog, "btn_fb", Tag::SocialConnect)->setVisible(!gameState().isFBLoggedIn);

    showPopup(dialog, dialog->seek("btnClose"), POPUP_TIERS, BLACK, LIGHT_TINT);
    refreshUnlockCharacterDlg(chara);
}

void CSelBoostScene::refreshUnlockCharacterDlg(int chara) {
    // Set first, because refreshRentTimes at the end reads it to decide whether the dialog shows a
    // running time.
    shownChara = chara;
    const tagCharacterInfo& info = gameState().characters.at(chara);
    const bool isLocked = gameState().isCharacterLocked(chara);
    setImage(*tierDialog, "spCharacter", portraitOf(info, isLocked));
    setLabelText(*tierDialog, "lb_chara_name", info.name);
    setLabelText(*tierDialog, "lb_tier", tierTextOf(info));
    for (int dot = 0; dot < CHARA_COUNT; ++dot) {
        setImage(*tierDialog, engine::format("indicator%d", dot),
                 dot == chara ? "Image/select_character/ind_tier_select.png"
                              : "Image/select_character/ind_tier_no_select.png");
    }
    showAbilities(*tierDialog, info);
    showAccess(*tierDialog, info, isLocked);
    refreshRentTimes();
}

void CSelBoostScene::onShowCharacter(int step) {
    // Paging stops at both ends and does not wrap round: a step of -1 from character 0 gives 0
    // again and merely redraws the page.
    refreshUnlockCharacterDlg(std::clamp(shownChara + step, 0, CHARA_COUNT - 1));
}

void CSelBoostScene::onBoostInfoDescription() {
    flipVisibility(*tierDialog->seek("img_bg_powerup_desc"));
}

void CSelBoostScene::onTierHelp() {
    flipVisibility(*tierDialog->seek("img_bg_tier_help"));
}

// Acts on the character being viewed. For a locked one this only starts the purchase, and the
// selection follows in purchaseSuccessed; an open one is selected at once.
void CSelBoostScene::chooseShownCharacter() {
    if (gameState().isCharacterLocked(shownChara))
        LStoreManager::sharedInstance()->buyProduct(BUY_CHARA_IAPS.at(shownChara));
    else
        selectCharacter(shownChara);
    refreshCharacters();
}

void CSelBoostScene::rentTier1() {
    LCommon& state = gameState();
    if (state.magicCount > UNLOCK_CHARA_TIER1_COIN) {
        state.spendMagicCount(UNLOCK_CHARA_TIER1_COIN);
        addWeekOfRent(state);
    } else {
        showBuyMagic();
    }
    refreshCharacters();
}

/// The base has opened a bought character; here it also becomes the one chosen.
void CSelBoostScene::purchaseSuccessed(const std::string& productId) {
    // The base goes first, so that the character is already open when it is selected and the
    // screen is redrawn.
    CBaseLayer::purchaseSuccessed(productId);
    // A negative result means that the product is not a character, and the selection then stays as
    // it was.
    if (const int chara = characterOfProduct(productId); chara >= 0)
        selectCharacter(chara);
    refreshCharacters();
    // Saved last, so that the new selection is stored together with the purchase.
    gameState().saveState();
}

// Keeps the screen's own selection and the saved state's in step. Both are set even before the
// layout exists; only the scrolling of the strip has to wait for it.
void CSelBoostScene::selectCharacter(int chara) {
    selectedChara = chara;
    gameState().curChara = chara;
    if (mainDlg)
        scrollStripTo(chara, 0);
}

void CSelBoostScene::refreshCharacters() {
    // The store may answer while this screen is still fading in, before it is laid out.
    if (!mainDlg)
        return;
    refreshInfo();
    refreshCharacterScrollView();
    refreshBoostInfo();
}

// Writes the time left to the main screen for the character in play, and to the dialog for the one
// being viewed, so the two labels can differ. The main layout must exist by now.
void CSelBoostScene::refreshRentTimes() {
    const LCommon& state = gameState();
    const auto isRented = [&state](int chara) { return state.characters.at(chara).tier == RENTED_TIER; };
    const std::string timeLeft = getDayTimeStr(state.secTier1Active);
    setLabelText(*mainDlg, "lb_chara_time", isRented(state.curChara) ? timeLeft : NO_TIME);
    if (tierDialog) {
        // Dashes stand in for the time when the viewed character is outside the rented tier or no
        // rental is running.
        const bool isRunning = isRented(shownChara) && state.secTier1Active != 0;
        setLabelText(*tierDialog, "lb_expire_sec", isRunning ? timeLeft : NO_TIME);
    }
}
