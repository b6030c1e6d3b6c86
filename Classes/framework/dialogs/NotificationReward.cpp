// The coins that a local notification promised.

#include "engine/ui/ImageView.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "state/LCommon.h"
#include "state/Notifications.h"

using namespace engine;

// A row outside the list is ignored, so no popup appears for it. A valid row travels with the
// button's event and names the reward to collect.
void CBaseLayer::showLocalNotifAlert(int row) {
    if (row < 0 || row >= std::ssize(scheduled_local_notification_list))
        return;
    const Ref<Layout> dialog = makeScreenLayout();
    ImageView* panel = dialog->addChild(make<ImageView>("Image/tutorial/popup_1.png"));
    centerPanel(*panel);
    addPanelText(*panel, scheduled_local_notification_list[row].text, 28, {190, 680, 420, 120});
    addButtonEvent(addPanelButton(*panel, "btnCollect", "Image/common/btn_local_notif_collect", {15, -60}),
                   Tag::CollectNotificationReward, row);
    showPopup(dialog, Popup::Plain);
}

// Adds the coins of the row before saving, so the saved state includes them. Here a row outside
// the list makes at() throw.
void CBaseLayer::collectLocalNotifReward(int row) {
    gameState().addMagicCount(scheduled_local_notification_list.at(row).coins);
    gameState().saveState();
    refreshInfo();
}
