/*
 * Shows the guide to buying a character and keeps the dialog in charaGuideDialog.
 */
#include "engine/ui/LayoutLoader.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "state/ScreenMetrics.h"

using namespace engine;

void CBaseLayer::showUnlockCharacterGuideDlg() {
    const WidgetRef dialog = loadLayout("Image/chara_buy_guide.json");
    charaGuideDialog = dialog;
    // Without SC_TYPE the panel is drawn at 94 percent of the dialog scale.
    centerPanel(*dialog, "imgBG")->setScale(SC_TYPE ? SC_DLG_SCALE : SC_DLG_SCALE * 0.94f);
    addButtonEvent(dialog, "btnPurchase", Tag::CharacterGuidePurchase);
    showPopup(dialog, dialog->seek("btnClose"), Popup::CharacterGuide);
}
