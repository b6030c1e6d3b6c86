/*
 * Builds the bar at the top of a screen from a layout file and keeps its counters in step with the
 * game state. Both create methods differ only in the layout they pass to buildActionBar, which
 * places the parts, connects the buttons to the layer's buy methods and ends by filling in the
 * labels. Later changes to the counts show only after another refreshInfo.
 */
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "state/GameState.h"

using namespace engine;

namespace {

/// The height of the bar's background without its shadow.
constexpr float BACKGROUND_HEIGHT = 106;

} // namespace

void CBaseLayer::createActionBar() {
    buildActionBar("Image/actionbar.json");
}

void CBaseLayer::createActionBar1() {
    buildActionBar("Image/actionbar1.json");
}

void CBaseLayer::buildActionBar(std::string_view layoutFile) {
    actionBar = actionBarLayer->addChild(loadLayout(layoutFile));

    Widget* background = actionBar->seek("actionBar_BG");
    background->setAnchorPoint({0.5f, 1});
    // Anchored at its top edge, the background grows downwards from the top of the screen. A bar
    // height of 53 gives a scale of 0.5.
    background->setScaleY(static_cast<float>(actionBarHeight) / BACKGROUND_HEIGHT);
    background->setPosition({SC_WIDTH_HALF, SC_HEIGHT});
    const int barMiddle = actionBarHeight / 2 - 5;
    // The contents sit 5 units above the bar's middle: at a height of 100 they are 45 below the
    // top.
    actionBar->seek("actionBar")->setPosition({SC_WIDTH_HALF, SC_HEIGHT - static_cast<float>(barMiddle)});

    Widget* ticketButton = actionBar->seek("btn_ticket_plus");
    ticketButton->onClick([this] { buyTicket(); });
    ticketButton->setVisible(false);
    actionBar->seek("btn_magic_plus")->onClick([this] { buyMagic(); });
    actionBar->seek("btn_live_plus")->onClick([this] { buyLive(); });

    // The tickets' place shows the spins, and its icon is the way to the wheel.
    auto* spinButton = actionBar->seek<ImageView>("ImageView_Ticket");
    spinButton->setPicture("Image/spin/spin_icon.png");
    // These shifts start from the layout's own positions, so they must run once for each loaded
    // layout.
    spinButton->setPositionY(spinButton->getPosition().y + 10);
    spinButton->setScale(0.7f);
    spinButton->onClick([this] { buySpin(); });
    Widget* spinCounter = actionBar->seek("label_ticket");
    spinCounter->setPositionX(spinCounter->getPosition().x + 15);

    refreshInfo();
}

void CBaseLayer::refreshInfo() {
    if (!actionBar)
        return;
    const LCommon& state = gameState();
    setLabelText(*actionBar, "label_ticket", getDotDigit(state.spinCount));
    setLabelText(*actionBar, "label_magic", getDotDigit(state.magicCount));
    setLabelText(*actionBar, "label_live", getDotDigit(state.liveCount));
}
