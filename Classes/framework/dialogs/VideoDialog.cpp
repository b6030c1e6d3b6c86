// The offer of a free spin for watching videos.

#include "engine/Engine.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr int VIDEOS_PER_SPIN = 5;

// Shows what is left after taking curAdCountForSpin from five: a value of 2 reads "3/5". The label
// joins the description's parent, so that it can share the description's height.
void addVideoCount(const Widget& description) {
    const std::string text =
        engine::format("%d/%d", VIDEOS_PER_SPIN - gameState().curAdCountForSpin, VIDEOS_PER_SPIN);
    Label* count = description.getParent()->addChild(make<Label>(text, "Image/fonts/Hobostd84.fnt"));
    count->setName("lb_video_count");
    count->setScale(0.9f);
    count->setPosition({SC_WIDTH_HALF + 35, description.getPosition().y});
}

} // namespace

// One layout serves both states, and `watched` picks the texts to show and where the button leads:
// on to the wheel, or to playing a video. The count is added only before the videos are watched,
// because the description it stands beside is hidden afterwards.
void CBaseLayer::showTVDialog(bool watched) {
    const WidgetRef dialog = loadLayout("Image/tv_dlg.json");
    centerPanel(*dialog, "PanelBG");
    for (const char* part : {"lb_description_0", "lb_btn_collect"})
        dialog->seek(part)->setVisible(watched);
    for (const char* part : {"lb_description", "lb_btn_continue", "lb_btn_watching"})
        dialog->seek(part)->setVisible(!watched);
    if (!watched)
        addVideoCount(*dialog->seek("lb_description"));
    addButtonEvent(dialog, "btn_continue", watched ? Tag::VideoToWheel : Tag::PlayVideo);
    showPopup(dialog, dialog->seek("btn_close"), Popup::Plain);
    refreshInfo();
}
