/*
 * Shows the state of buttons and check boxes, read afresh at each draw. A button swaps or shades
 * its own picture in draw, but scales in drawSubtree, so that its children dip along with it. A
 * check box draws its tick over its box.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {

constexpr float PRESSED_SCALE = 0.94f;
constexpr Color PRESSED_SHADE{220, 220, 220};
constexpr Color DISABLED_SHADE{150, 150, 150};

} // namespace

Button::Button(std::string_view normal, std::string_view whenPressed, std::string_view whenDisabled) {
    setTouchEnabled(true);
    setPictures(normal, whenPressed, whenDisabled);
}

void Button::setPictures(std::string_view normal, std::string_view whenPressed,
                         std::string_view whenDisabled) {
    setPicture(normal);
    pressedFrame = loadPicture(whenPressed);
    disabledFrame = loadPicture(whenDisabled);
}

void Button::draw(Renderer& renderer, const Transform& transform, const Paint& paint) {
    // Not being bright outweighs being pressed: a button in both states gets the disabled picture
    // or shade.
    if (isBright() && !isPressed()) {
        ImageView::draw(renderer, transform, paint);
    } else if (const SpriteFrame* special = isBright() ? pressedFrame : disabledFrame) {
        drawPicture(*special, renderer, transform, paint);
    } else {
        const Color shade = isBright() ? PRESSED_SHADE : DISABLED_SHADE;
        // The shade multiplies the paint's colour, so a tint on the button is kept.
        ImageView::draw(renderer, transform, {paint.color * shade, paint.alpha, paint.additive});
    }
}

void Button::drawSubtree(Renderer& renderer, const Transform& transform, float alpha) {
    const float dip = isPressed() ? PRESSED_SCALE : 1;
    // The offset keeps the centre in place while scaling: at a width of 100 it is 50 * 0.06 = 3,
    // and the edges land at 3 and 97.
    const Transform aboutCenter = Transform::of(getContentSize().center() * (1 - dip), {dip, dip}, 0);
    ImageView::drawSubtree(renderer, transform * aboutCenter, alpha);
}

CheckBox::CheckBox(std::string_view box, std::string_view tick)
    : ImageView(box), tickFrame(loadPicture(tick)) {
    setTouchEnabled(true);
}

void CheckBox::draw(Renderer& renderer, const Transform& transform, const Paint& paint) {
    ImageView::draw(renderer, transform, paint);
    if (selected && tickFrame)
        drawPicture(*tickFrame, renderer, transform, paint);
}

} // namespace engine
