#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A picture as a widget. It takes the size of its picture until it is given one; from then on a picture
/// is fitted into that size, or stretched over it as nine slices if it has insets.
class ImageView : public Widget {
public:
    ImageView() = default;
    /// `picture` is a file path or the name of a frame in a loaded sheet; see `loadPicture`.
    explicit ImageView(std::string_view picture);

    void setPicture(std::string_view picture);
    void setFrame(Ref<SpriteFrame> shown);
    SpriteFrame* getFrame() const { return frame; }
    void setContentSize(Size size) override;
    /// Insets of zero stretch the whole picture.
    void setSlices(Insets borders) { slices = borders; }
    void setFlippedX(bool mirrored) { flippedX = mirrored; }

protected:
    void draw(Renderer& renderer, const Transform& transform, const Paint& paint) override;
    void drawPicture(const SpriteFrame& picture, Renderer& renderer, const Transform& transform,
                     const Paint& paint) const;

private:
    Ref<SpriteFrame> frame;
    std::optional<Insets> slices;
    bool sized = false;
    bool flippedX = false;
};

/// A picture of which the left part is shown.
class LoadingBar : public ImageView {
public:
    using ImageView::ImageView;

    float getPercent() const { return percent; }
    void setPercent(float value);

protected:
    void draw(Renderer& renderer, const Transform& transform, const Paint& paint) override;

private:
    static constexpr float FULL = 100;

    float percent = FULL;
};

} // namespace engine
