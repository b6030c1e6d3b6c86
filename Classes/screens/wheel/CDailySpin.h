#pragma once

#include "framework/CBaseLayer.h"
#include "screens/wheel/SpinPrizes.h"
#include "screens/wheel/SpinReel.h"

/// The prize wheel: pulling a ball sets a strip of prizes running, and letting it go has the strip stop on a
/// prize that was drawn at the start. It is the ticket wheel when it is opened from the mushroom hut or one
/// of its levels, and the daily wheel otherwise.
///
/// A spin is used up and paid when the strip stops. One that the player leaves while the strip moves is
/// neither, and waits for the next visit.
class CDailySpin : public CBaseLayer {
public:
    static engine::Ref<engine::Scene> scene();
    CDailySpin();

    void onEnter() override;
    bool onProcAfterClose(int buttonTag, int actionTag) override;
    void refreshInfo() override;
    void onTimer() override;
    void showNoEnoughSpin() override;

private:
    void initUI();
    void addLever();
    void prepareSpin();
    void placePrizes();

    void startSpin();
    void onLeverReleased();
    void updateSpin();
    /// Pays the prize on which the reel has stopped, and returns its amount.
    int procResult();
    void showResultPopup(int prize, int amount);
    void onBuySpin();
    void onBack();

    const SpinType SpinType_Daily_Ticket;
    const std::vector<TSpinItem> items;
    SpinReel reel;
    Widget* const layout;
    /// In the order of the reel's cells.
    std::vector<engine::Node*> prizeNodes;
    bool isOnResultPopup = false;
};
