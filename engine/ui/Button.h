#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// An image view that takes touches from the start and, with all its children, dips while it is pressed.
/// Without a picture for being pressed or not bright, it darkens the normal one. A caption is a child.
class Button : public ImageView {
public:
    explicit Button(std::string_view normal = {}, std::string_view whenPressed = {},
                    std::string_view whenDisabled = {});

    void setPictures(std::string_view normal, std::string_view whenPressed = {},
                     std::string_view whenDisabled = {});

protected:
    void draw(Renderer& renderer, const Transform& transform, const Paint& paint) override;
    void drawSubtree(Renderer& renderer, const Transform& transform, float alpha) override;

private:
    Ref<SpriteFrame> pressedFrame;
    Ref<SpriteFrame> disabledFrame;
};

/// A box that a tap ticks or clears, before its listener hears of the tap.
class CheckBox : public ImageView {
public:
    explicit CheckBox(std::string_view box = {}, std::string_view tick = {});

    bool isSelected() const { return selected; }
    void setSelected(bool ticked) { selected = ticked; }
    bool respondsToTap() const override { return true; }

protected:
    void onTapped() override { selected = !selected; }
    void draw(Renderer& renderer, const Transform& transform, const Paint& paint) override;

private:
    Ref<SpriteFrame> tickFrame;
    bool selected = false;
};

} // namespace engine
