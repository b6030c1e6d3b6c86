#pragma once

#include "engine/render/Shader.h"
#include "engine/render/SpriteFrame.h"

#include <functional>
#include <span>

namespace engine {

/// What a node's pixels are multiplied by, and how they meet what lies below.
struct Paint {
    Color color = WHITE;
    float alpha = 1;
    bool additive = false;
};

/// The widths of the four borders of a nine-slice picture, which do not stretch.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// The one sprite batcher. Nodes hand it quads in design points; it drops those out of view and issues a
/// draw call only when the texture or the clipping changes. It needs a current OpenGL ES 2 context.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Clears the surface to black and maps `design` onto `viewport`, given in pixels.
    void beginFrame(Size design, Rect viewport);
    void endFrame();
    int drawCalls() const { return calls; }
    float pixelsPerPoint() const { return viewport.width / design.width; }

    /// The surface's pixels inside the viewport.
    Image readPixels();
    /// Draws into a texture of `size` pixels in place of the surface, and returns what was drawn.
    Image renderToImage(Size size, const std::function<void()>& drawContent);
    /// Waits until the GPU has done all it was asked.
    static void finish();

    bool isInView(const Transform& transform, const Rect& area) const;

    /// Draws the pixels `source` of a texture over `area`. A negative width or height mirrors them.
    void drawTexture(Texture& texture, Rect source, Rect area, const Transform& transform, Paint paint);
    void drawFrame(const SpriteFrame& frame, const Rect& area, const Transform& transform, Paint paint);
    void drawSliced(const SpriteFrame& frame, Insets insets, Size size, const Transform& transform,
                    Paint paint);
    void fillRect(const Rect& area, const Transform& transform, Paint paint);
    void fillConvex(std::span<const Vec2> corners, const Transform& transform, Paint paint);

    /// Limits `drawContent` to an upright rectangle in design points.
    void clipToRect(const Rect& area, const std::function<void()>& drawContent);
    /// Limits `drawContent` to where `drawStencil` paints with an alpha above the threshold, or to
    /// everywhere else when inverted. A threshold of 1 takes the whole of each quad.
    void clipToStencil(const std::function<void()>& drawStencil, bool inverted, float alphaThreshold,
                       const std::function<void()>& drawContent);

    /// Between these two, siblings may be drawn in any order: the first quads of all of them go first,
    /// grouped by texture, then their second quads, and so on. False when a group is open already.
    bool beginUnordered();
    void nextSibling();
    void endUnordered();

private:
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        Pixel color;
    };
    struct Quad {
        Vertex corners[4];
    };
    /// What quads must have in common to share a draw call.
    struct Material {
        unsigned texture = 0;
        bool blends = true;

        bool operator==(const Material&) const = default;
    };
    struct DeferredQuad {
        Quad quad;
        Material material;
        int layer = 0;
        std::ptrdiff_t textureRank = 0;
    };

    static Pixel premultiplied(Paint paint);
    void setTarget(Size designSize, Rect pixels);
    void submit(const Quad& quad, Material material);
    void append(const Quad& quad, Material material);
    void emitDeferred();
    void flush();
    void applyScissor();
    void applyStencil() const;
    void changeStencil(unsigned operation, int where, const std::function<void()>& drawShape);

    Shader plainShader{false};
    Shader cuttingShader{true};
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    Ref<Texture> white;

    Size design;
    Rect viewport;
    Rect clip;
    int calls = 0;
    int stencilDepth = 0;
    bool stencilWriting = false;
    std::optional<float> alphaCut;

    std::vector<Quad> batch;
    Material batchMaterial;

    bool unordered = false;
    int siblingLayer = 0;
    unsigned siblingTexture = 0;
    std::vector<DeferredQuad> deferred;
    std::vector<unsigned> deferredTextures;
};

} // namespace engine
