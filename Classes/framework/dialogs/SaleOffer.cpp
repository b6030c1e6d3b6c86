/*
 * Builds the popup for the sale offer held in the game state, or does nothing while that offer is
 * not enabled. The offer's theme picks one of two layouts, whose prices and texts are then filled
 * in. The rewards go into numbered slots of a picture and a label: all slots are hidden first,
 * then the listed rewards are shown and moved from the places the layout gave them. A last reward
 * of unlimited lives also gets a line of its own in a footer slot.
 */
#include "engine/core/Format.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "framework/CBaseLayer.h"
#include "framework/CCharacter.h"
#include "framework/DialogParts.h"
#include "framework/StoreCredit.h"
#include "state/GameState.h"

#include <optional>

using namespace engine;

namespace {

constexpr int SLOT_COUNT = 5;
// An offer that states more rewards than this lists none of them; only the footer for unlimited
// lives can still appear.
constexpr int MOST_LISTED_REWARDS = 4;

/// Theme "2" lays its rewards out in a square, and theme "1", which stands for any other, in a row.
bool isSquareTheme(const tagSalesRewardItem& offer) {
    return offer.theme == "2";
}

struct RewardSlot {
    ImageView* picture;
    Label* label;

    // The layouts number their slots from 1, so index 0 finds imgReward1 and lbReward1.
    RewardSlot(Widget& dialog, int index)
        : picture(dialog.seek<ImageView>(engine::format("imgReward%d", index + 1))),
          label(dialog.seek<Label>(engine::format("lbReward%d", index + 1))) {}

    void setVisible(bool shown) const {
        picture->setVisible(shown);
        label->setVisible(shown);
    }

    // The offsets are added to where the slot stands now, so a second call on the same dialog
    // would shift it again. Each popup starts from a freshly loaded layout.
    void move(Vec2 pictureOffset, Vec2 labelOffset) const {
        picture->setPosition(picture->getPosition() + pictureOffset);
        label->setPosition(label->getPosition() + labelOffset);
    }
};

struct RewardPicture {
    std::string file;
    float scale;
};

// An item without a picture of its own gives nullopt, and its slot then keeps the picture, scale
// and place that the layout gave it.
std::optional<RewardPicture> pictureOf(int item) {
    // The item's number is also the number in the file name, so the boosts must stay one unbroken
    // range from REWARD_SNIPER to REWARD_DIFFUSION.
    if (item >= REWARD_SNIPER && item <= REWARD_DIFFUSION)
        return RewardPicture{engine::format("Image/boosts/boost_%d.png", item), 0.4f};
    if (item == REWARD_LIVES || item == REWARD_UNLIMITED_LIVES)
        return RewardPicture{"Image/common/item_live.png", 0.8f};
    if (item == REWARD_DAILY_SPIN)
        return RewardPicture{"Image/spin_new/spin_items/spin_dailyspin1.png", 0.23f};
    if (item == REWARD_GOLD_PASS)
        return RewardPicture{"Image/spin_new/spin_items/spin_gold_pass.png", 0.35f};
    return std::nullopt;
}

/// Closes the gaps that fewer rewards than slots would leave.
void centerSlot(Widget& dialog, const tagSalesRewardItem& offer, int index) {
    const RewardSlot slot(dialog, index);
    if (!isSquareTheme(offer)) {
        // A single reward takes over the place of the second slot, whose own widgets stay hidden.
        if (offer.rewardCount == 1) {
            const RewardSlot middle(dialog, 1);
            slot.picture->setPosition(middle.picture->getPosition());
            slot.label->setPosition(middle.label->getPosition());
        } else if (offer.rewardCount == 2) {
            // The first reward moves 50 to the right and the second 122, so the distance between
            // them grows by 72 as well.
            const Vec2 shift{index == 0 ? 50 : 122, 0};
            slot.move(shift, shift);
        }
    } else if (offer.rewardCount == 1) {
        slot.move({75, -25}, {85, -25});
    } else if (offer.rewardCount == 2) {
        slot.move({0, -18}, {0, -18});
    } else if (offer.rewardCount == 3 && index == 2) {
        // Of three rewards only the last one moves; the first two keep their places from the
        // layout.
        slot.move({75, 0}, {85, 0});
    }
}

void applyPowerupImageToView(Widget& dialog, const tagSalesRewardItem& offer, int item, int index) {
    const RewardSlot slot(dialog, index);
    slot.setVisible(true);
    if (const std::optional<RewardPicture> picture = pictureOf(item)) {
        slot.picture->setPicture(picture->file);
        slot.picture->setScale(picture->scale);
        centerSlot(dialog, offer, index);
    }
}

// Lives are counted in half hours: 1 gives "0.5 hours", 2 gives "1 hour", 3 gives "1.5 hours" and
// 4 gives "2 hours". Only exactly 2 takes the singular.
std::string unlimitedLivesText(int halfHours) {
    const std::string hours = toString(halfHours / 2);
    if (halfHours % 2 == 1)
        return hours + ".5 hours of infinite Lives!";
    return hours + (halfHours == 2 ? " hour of infinite Lives!" : " hours of infinite Lives!");
}

void showRewards(Widget& dialog, const tagSalesRewardItem& offer) {
    for (int index = 0; index < SLOT_COUNT; ++index)
        RewardSlot(dialog, index).setVisible(false);
    if (offer.rewards.empty())
        return;

    // The stated count and the length of the list are separate values, so the loop ends at the
    // smaller of the two. A stated 3 with only 2 entries shows 2 slots.
    const int listed = offer.rewardCount <= MOST_LISTED_REWARDS ? offer.rewardCount : 0;
    for (int index = 0; index < listed && index < std::ssize(offer.rewards); ++index) {
        const auto& [item, count] = offer.rewards[index];
        RewardSlot(dialog, index).label->setString("+" + toString(count));
        applyPowerupImageToView(dialog, offer, item, index);
    }
    // The early return for an empty list is what makes back() valid here. For unlimited lives the
    // second value is a number of half hours, not of items.
    const auto& [lastItem, halfHours] = offer.rewards.back();
    if (lastItem == REWARD_UNLIMITED_LIVES && halfHours > 0) {
        // The footer is the fifth slot in the square theme and the fourth in the row.
        const RewardSlot footer(dialog, isSquareTheme(offer) ? 4 : 3);
        footer.setVisible(true);
        footer.label->setString(unlimitedLivesText(halfHours));
    }
}

void addSalesman(Widget& stage, int chara) {
    // A character outside the known range leaves the popup without a salesman, and the rest of it
    // is still shown.
    if (chara < 0 || chara >= CHARA_COUNT)
        return;
    for (const std::string& sheet : CCharacter::sheetFiles(chara))
        SpriteFrameCache::instance().addSheet(sheet);
    CCharacter* avatar = stage.addChild(CCharacter::create(chara), 10);
    avatar->setScale(1.5f);
    avatar->setPosition(stage.getContentSize().center() - Vec2{0, 90});
    avatar->runAnimation(CharaAnimation::Happy);
}

void swellForEver(Node* node) {
    node->runAction(getTextScalingAnimation(node));
}

} // namespace

void CBaseLayer::showSalesDialog() {
    const tagSalesRewardItem& offer = gameState().curSaleOffer;
    if (!offer.enabled)
        return;
    const WidgetRef dialog =
        loadLayout(engine::format("Image/sales_theme%d.json", isSquareTheme(offer) ? 2 : 1));
    centerPanel(*dialog, "imgBG");
    swellForEver(dialog->seek("imgTitle"));
    bounce(addButtonEvent(dialog, "btnPurchase", Tag::BuySaleOffer));

    setLabelText(*dialog, "lbPrice", " $ " + offer.realPrice);
    setLabelText(*dialog, "lbPercentOff", toString(percentOff(offer)) + "%");
    setLabelText(*dialog, "lbContent", offer.content);
    swellForEver(setLabelText(*dialog, "lbDescription", offer.description));
    setLabelNumber(*dialog, "lbCoinAmount", offer.cntCoins);
    if (isSquareTheme(offer))
        setLabelText(*dialog, "lbOrgPrice", "$" + offer.originalPrice);
    showRewards(*dialog, offer);
    addSalesman(*dialog->seek("imgHead"), offer.character);
    showPopup(dialog, dialog->seek("btnClose"), Popup::Plain);
}
