/*
 * Draws a picture fitted into a widget's box, or sliced over it, and lets a loading bar clip that
 * drawing. A box size set through setContentSize outlasts later changes of picture.
 */
#include "engine/ui/ImageView.h"

#include <algorithm>

namespace engine {

ImageView::ImageView(std::string_view picture) {
    setPicture(picture);
}

void ImageView::setPicture(std::string_view picture) {
    setFrame(loadPicture(picture));
}

void ImageView::setFrame(Ref<SpriteFrame> shown) {
    frame = std::move(shown);
    // Widget's version is called because the override below would set `sized` and stop later
    // pictures from changing the size.
    if (frame && !sized)
        Widget::setContentSize(frame->size);
}

void ImageView::setContentSize(Size size) {
    sized = true;
    Widget::setContentSize(size);
}

void ImageView::draw(Renderer& renderer, const Transform& transform, const Paint& paint) {
    if (frame)
        drawPicture(*frame, renderer, transform, paint);
}

void ImageView::drawPicture(const SpriteFrame& picture, Renderer& renderer, const Transform& transform,
                            const Paint& paint) const {
    const Size box = getContentSize();
    // Mirrors within the box: x becomes width - x, so the left edge lands on the right one.
    const Transform facing = flippedX ? transform * Transform{.a = -1, .tx = box.width} : transform;
    if (slices) {
        renderer.drawSliced(picture, *slices, box, facing, paint);
        return;
    }
    // The smaller ratio keeps the whole picture inside: 50 by 100 in a box of 100 by 100 gets
    // min(2, 1) = 1.
    const Size fitted =
        picture.size * std::min(box.width / picture.size.width, box.height / picture.size.height);
    renderer.drawFrame(picture, {box.center() - fitted.center(), fitted}, facing, paint);
}

void LoadingBar::setPercent(float value) {
    // Limits the value to 0 to 100. NaN fails the comparison and becomes 0.
    percent = value > 0 ? std::min(value, FULL) : 0;
}

void LoadingBar::draw(Renderer& renderer, const Transform& transform, const Paint& paint) {
    const Size box = getContentSize();
    renderer.clipToRect(transform.bounds({0, 0, box.width * percent / FULL, box.height}),
                        [&] { ImageView::draw(renderer, transform, paint); });
}

} // namespace engine
