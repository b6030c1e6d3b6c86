/*
 * Turns one row of dialog_info_list into a popup with a picture, a text and up to three buttons.
 * showDialog fetches the row, completes the text where the message needs a number, and adds the
 * price to the two questions that cost coins. Each button sends the row's answer tag together with
 * the caller's param.
 */
#include "engine/core/Format.h"
#include "engine/ui/ImageView.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "state/Prices.h"

using namespace engine;

namespace {

void addCost(Node& panel, int coins) {
    addPanelText(panel, engine::format("Costs %d coins", coins), 32, {340, 650, 250, 50})->setName("lblCost");
}

} // namespace

// For DIALOG_TIER1_UNLOCKED param is also printed: 3 half hours read "1.5 hours". A row outside
// the table makes at() throw.
void CBaseLayer::showDialog(MessageDialog row, int param) {
    const tagDIALOG_INFO& info = dialog_info_list.at(row);
    const Ref<Layout> dialog = makeScreenLayout();
    ImageView* panel = dialog->addChild(make<ImageView>("Image/" + info.image));
    centerPanel(*panel);

    // The rental's length comes in half hours.
    const std::string text = row == DIALOG_TIER1_UNLOCKED
                                 ? engine::format("%s %.1f hours", info.message, param * 0.5)
                                 : info.message;
    addPanelText(*panel, text, info.fontSize, {info.textX, info.textY, info.textWidth, info.textHeight});
    if (row == DIALOG_EXCHANGE_QUEST)
        addCost(*panel, QUEST_REFRESH_COST);
    else if (row == DIALOG_OPEN_CHEST_EARLY)
        addCost(*panel, MAGIC_CHEST_OPEN_COST);

    // A row leaves out a button by giving it DIALOG_TAG_NO_BUTTON.
    const auto addAnswer = [&](std::string_view buttonName, std::string_view pictures, int answer,
                               Vec2 offset) {
        if (answer != DIALOG_TAG_NO_BUTTON)
            addButtonEvent(addPanelButton(*panel, buttonName, pictures, offset), answer, param);
    };
    addAnswer("btnYes", "Image/common/btn_dlg_yes", info.button1Tag, {info.button1X, info.button1Y});
    addAnswer("btnNo", "Image/common/btn_dlg_no", info.button2Tag, {info.button2X, info.button2Y});
    addAnswer("btnOk", "Image/common/btn_dlg_ok", info.button3Tag, {info.button3X, info.button3Y});
    showPopup(dialog, Popup::Plain);
}
