/*
 * Shows the notice of the special sale with its days left, and stays silent once
 * isSpecialSaleShown has been set.
 */
#include "engine/core/Format.h"
#include "engine/ui/LayoutLoader.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "state/GameState.h"

using namespace engine;

void CBaseLayer::showSpecialSaleDialog() {
    LCommon& state = gameState();
    if (state.isSpecialSaleShown)
        return;
    state.isSpecialSaleShown = true;

    const WidgetRef dialog = loadLayout("Image/specialsale_dlg.json");
    centerPanel(*dialog, "imgBg");
    // The days gone by are taken from the length of the sale: a period of seven days that began
    // exactly two days ago gives 5.
    const int daysLeft = SPECIAL_SALE_PERIOD / ONEDAY - (getTimeSec() - state.specialSaleStartedSec) / ONEDAY;
    setLabelText(*dialog, "txt_offertime", engine::format("Offer ends in: %d Days", daysLeft));
    addButtonEvent(dialog, "btnOk", Tag::SpecialSaleOk);
    showPopup(dialog, dialog->seek("btnClose"), Popup::Plain);
}
