/*
 * Shows the player's VIP standing in two popups. One gives the progress between two neighbouring
 * levels, the other a scrolling table with a column of benefits for each level. Both read their
 * figures from the game state and build picture file names from the level's name, so vipDetails
 * must hold the levels from 0 up to VIP_RANK_COUNT - 1 before the table is built.
 */
#include "engine/core/Format.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ScrollView.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int COLUMN_WIDTH = 100;
// Half of COLUMN_WIDTH; the two have to change together to keep the contents centred.
constexpr float COLUMN_MIDDLE = 50;
constexpr float VALUE_SCALE = 0.45f;
constexpr float CAPTION_SCALE = 0.25f;

// at() throws for a level that has no details, so callers must keep the level in range.
std::string emblemOf(int level) {
    return engine::format("Image/vip/img_%s.png", gameState().vipDetails.at(level).name);
}

std::string nameplateOf(int level) {
    return engine::format("Image/vip/txt_%s.png", gameState().vipDetails.at(level).name);
}

/// One VIP level's column in the table of benefits.
class BenefitColumn : public Node {
public:
    // The first argument of each call is the row's height within the column. All columns use the
    // same heights, which is what lines the rows up across the levels, so a row that is added or
    // moved needs its neighbours checked for overlap.
    explicit BenefitColumn(int level) {
        const tagVipDetailsInfo& vip = gameState().vipDetails.at(level);
        addPicture(693, emblemOf(level), 0.25f);
        addPicture(643, nameplateOf(level), 0.3f);
        addText(615, getDotDigit(vip.point), 0.35f, "Image/fonts/yellow_font_shadow.fnt");
        addText(565, getDotDigit(vip.dailySpins));
        addLifeMaximum(497, vip.benefit3);
        // A multiplier below 1 goes without the "x", so 0 reads as a plain "0".
        addText(430, toString(vip.spinMultiplier) + (vip.spinMultiplier >= 1 ? "x" : ""));
        // From 1 upwards the row splits into two lines, placed above and below the height of the
        // single number: 3 reads "Free" over "+3", and 0 reads just "0".
        if (vip.benefit6 >= 1) {
            addText(385, "Free", CAPTION_SCALE);
            addText(358, "+" + toString(vip.benefit6));
        } else {
            addText(368, toString(vip.benefit6));
        }
        addCheckBox(303, vip.benefit7);
        addText(240, toString(vip.bonusPercent) + "%");
        addText(188, getDotDigit(vip.magicChestPeriod / ONEMINUTE));
        addText(165, "mins", 0.27f);
        addCheckBox(120, vip.benefit10);
        addCheckBox(60, vip.weeklyGoldenPasses != 0);
    }

private:
    // Hands back the part with its own type, so that a caller such as addLifeMaximum can go on to
    // adjust it after it has been added.
    template <class T>
    T* place(const Ref<T>& part, float y, float partScale) {
        part->setPosition({COLUMN_MIDDLE, y});
        part->setScale(partScale);
        return addChild(part);
    }

    void addPicture(float y, std::string_view picture, float pictureScale) {
        place(make<ImageView>(picture), y, pictureScale);
    }

    void addCheckBox(float y, bool ticked) {
        addPicture(y, ticked ? "Image/vip/img_chkbox_yes.png" : "Image/vip/img_chkbox_no.png", 1);
    }

    Label* addText(float y, std::string_view text, float textScale = VALUE_SCALE,
                   std::string_view font = "Image/fonts/vip_font_white_thick.fnt") {
        return place(make<Label>(text, font), y, textScale);
    }

    // Caption and number meet at a seam instead of being centred. The caption is anchored by its
    // right edge at 58 and the number by its left edge at 63, so neither runs into the other
    // however wide it gets. The new x positions replace the column's middle set by place.
    void addLifeMaximum(float y, int lives) {
        constexpr float SEAM = 58;
        constexpr float GAP = 5;
        Label* caption = addText(y, "Daily\n   Life\n  Max", CAPTION_SCALE);
        caption->setAlignment(Align::End);
        caption->setAnchorPoint({1, 0.5f});
        caption->setPositionX(SEAM);
        Label* value = addText(y, toString(lives));
        value->setAnchorPoint({0, 0.5f});
        value->setPositionX(SEAM + GAP);
    }
};

} // namespace

void CBaseLayer::showVipOverviewDlg() {
    const LCommon& state = gameState();
    const WidgetRef dialog = loadLayout("Image/vip_overview_dlg.json");
    centerPanel(*dialog, "MainPanel");

    // The highest level shows the step that led to it, completed.
    const int from = std::min(state.vipLevel, VIP_RANK_COUNT - 2);
    const bool atTop = state.vipLevel > from;
    const int percent = atTop ? 100 : state.getVipUpgradePercent();
    dialog->seek<LoadingBar>("progress_vip")->setPercent(static_cast<float>(percent));
    setLabelText(*dialog, "txt_progress_vip", toString(percent) + "%");
    // At the top level the text is still filled in, but the label is hidden, as there is no next
    // level to name.
    setLabelText(*dialog, "lb_vip_point_next_level",
                 "NEXT VIP LEVEL: " + getDotDigit(state.getVipUpgradePoint()) + " POINTS")
        ->setVisible(!atTop);
    for (const int side : {0, 1}) {
        setImage(*dialog, engine::format("img_vip%d", side), emblemOf(from + side));
        setImage(*dialog, engine::format("img_vip_name%d", side), nameplateOf(from + side));
    }
    addButtonEvent(dialog, "btn_benefit", Tag::VipBenefits);
    showPopup(dialog, dialog->seek("btnClose"), Popup::Plain);
}

void CBaseLayer::showVipBenefitDlg() {
    const WidgetRef dialog = loadLayout("Image/vip_benefit_dlg.json");
    centerPanel(*dialog, "MainPanel");
    setImage(*dialog, "cur_vip_name", nameplateOf(gameState().vipLevel));
    setLabelText(*dialog, "cur_vip_point", getDotDigit(gameState().getMyVipPoint()));
    auto* table = dialog->seek<ScrollView>("scroll_benefits");
    // Columns stand side by side from the left, so level 3 starts at 300.
    for (int level = 0; level < VIP_RANK_COUNT; ++level)
        table->addChild(make<BenefitColumn>(level))->setPosition({level * COLUMN_WIDTH, 0});
    addButtonEvent(dialog, "btn_back", Tag::Close);
    showPopup(dialog, dialog->seek("btnClose"), Popup::Plain);
}
