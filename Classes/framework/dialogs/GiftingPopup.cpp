// The frame of the popups in which the maps list the lives that friends ask for and those that they send: the
// screen remembers which of the two is up, so that a new list does not open it twice.

#include "framework/CBaseLayer.h"

void CBaseLayer::showGiftingPopup(const WidgetRef& popup, std::string_view closeButtonName, bool second) {
    addButtonEvent(popup, closeButtonName, second ? Tag::CloseSecondGifting : Tag::CloseGifting);
    (second ? isGiftingPopup2Shown : isGiftingPopupShown) = true;
    showPopup(popup, Popup::Plain);
}
