#pragma once

#include "engine/scene/Layer.h"

/// A hint over a darkened screen, with a spotlight and a pointing hand. The first touch anywhere dismisses
/// it and reaches nothing below.
class CTutoLayer : public engine::Layer {
public:
    /// The kind of speech box that is wide and low. Any other number gives the tall one.
    static constexpr int WIDE_BOX = 1;

    CTutoLayer();

    /// Called when the overlay is dismissed.
    void setCallback(std::function<void()> onDismissed) { callback = std::move(onDismissed); }
    void showTutorial(const std::string& textKey, engine::Vec2 point, int boxKind, bool big);
    /// Darkens the screen but for a spotlight at `point`, and returns the place for the hand.
    engine::Vec2 addHoleBack(engine::Vec2 point, bool big);
    /// Adds the hand, and the speech box on the other half of the screen unless it is to keep the centre.
    void showTutorialCommon(const std::string& textKey, engine::Vec2 hand, int boxKind, bool keepCenter);
    void hideTutorial();

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    std::function<void()> callback;
};

/// Adds a dark sheet over the whole screen. A picture, if one is named, cuts a hole into it at `point` and
/// is drawn there as the hole's soft rim.
void addSpotlight(engine::Node& parent, std::string_view picture, engine::Vec2 point, float scale,
                  int darkness);
/// Adds the bobbing hand, which points right unless it is flipped.
void addPointingHand(engine::Node& parent, engine::Vec2 point, bool flipped);
