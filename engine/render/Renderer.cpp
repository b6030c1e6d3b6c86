/*
 * Turns pictures and shapes into textured quads and gathers them into batches, so that many quads
 * share one OpenGL draw call. Drawing methods hand quads to `submit`, which passes them to
 * `append` at once or, between `beginUnordered` and `endUnordered`, holds them back to be grouped
 * by texture. `append` starts a new batch when the material changes or the batch is full. `flush`
 * draws with the design size and alpha cut of that moment, so flush pending quads before changing
 * these. An OpenGL context must be current throughout.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Four corners each make 16384 vertices, so the highest index, 16383, fits the 16-bit index type.
constexpr std::size_t MAX_BATCH_QUADS = 4096;
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr GLushort QUAD_TRIANGLES[] = {0, 1, 2, 0, 2, 3};
constexpr GLsizei INDICES_PER_QUAD = std::size(QUAD_TRIANGLES);

// A white pixel lets plain fills use the same shaders and batches as pictures, with the tint
// giving the colour.
Ref<Texture> makeWhiteTexture() {
    Image dot(1, 1);
    dot.at(0, 0) = {OPAQUE, OPAQUE, OPAQUE, OPAQUE};
    return make<Texture>(std::move(dot));
}

// Converts pixels to the 0 to 1 range of the whole GPU texture: pixel (16, 8) of a picture at (32,
// 0) in a 64 by 64 texture gives (0.75, 0.125).
Vec2 texelAt(const GpuPlace& place, Vec2 pixel) {
    return {(place.origin.x + pixel.x) / place.extent.width,
            (place.origin.y + pixel.y) / place.extent.height};
}

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): OpenGL's convention
}

} // namespace

Renderer::Renderer() : white(makeWhiteTexture()) {
    std::vector<GLushort> indices;
    // The pattern is the same for any batch, so it is uploaded once. Quad 1 gets 4, 5, 6, 4, 6, 7.
    for (std::size_t quad = 0; quad < MAX_BATCH_QUADS; ++quad) {
        for (const GLushort corner : QUAD_TRIANGLES)
            indices.push_back(static_cast<GLushort>(quad * std::size(Quad{}.corners) + corner));
    }
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLushort)}, indices.data(),
                 GL_STATIC_DRAW);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void Renderer::beginFrame(Size designSize, Rect pixels) {
    calls = 0;
    setTarget(designSize, pixels);
    glClearColor(0, 0, 0, 1);
    // Clearing is not bounded by the viewport, so margins around it turn black as well.
    glClear(GL_COLOR_BUFFER_BIT);
}

// Sets up state that `flush` relies on without setting it again, such as the bound buffers. It
// draws nothing itself, so quads still waiting would land in the new target.
void Renderer::setTarget(Size designSize, Rect pixels) {
    design = designSize;
    viewport = pixels;
    clip = {{}, design};
    glViewport(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.width),
               static_cast<GLsizei>(pixels.height));
    // Colours are already multiplied by their alpha, so the source is added whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Has to precede the attribute pointers, which refer to the buffer bound when they are set.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glVertexAttribPointer(Shader::Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          bufferOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(Shader::Texel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          bufferOffset(offsetof(Vertex, texel)));
    glVertexAttribPointer(Shader::Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          bufferOffset(offsetof(Vertex, color)));
    for (const GLuint attribute : {Shader::Position, Shader::Texel, Shader::Tint})
        glEnableVertexAttribArray(attribute);
}

// Quads held back enter the batch first, or the flush would miss them.
void Renderer::endFrame() {
    emitDeferred();
    flush();
}

void Renderer::finish() {
    glFinish();
}

// Tests the bounds of the transformed area, so a rotated picture just outside the view may still
// count as inside.
bool Renderer::isInView(const Transform& transform, const Rect& area) const {
    return clip.intersects(transform.bounds(area));
}

// Red 255 at alpha 0.5 gives red 127 and alpha 127. An additive paint gets the same red but alpha
// 0.
Pixel Renderer::premultiplied(Paint paint) {
    const float alpha = std::clamp(paint.alpha, 0.0f, 1.0f);
    const auto scaled = [alpha](float channel) { return static_cast<std::uint8_t>(channel * alpha); };
    // With no alpha of its own a premultiplied colour hides nothing, so glows need no other blend mode.
    return {scaled(paint.color.r), scaled(paint.color.g), scaled(paint.color.b),
            scaled(paint.additive ? 0 : OPAQUE)};
}

void Renderer::drawTexture(Texture& texture, Rect source, Rect area, const Transform& transform,
                           Paint paint) {
    if (source.isEmpty() || !isInView(transform, area))
        return;
    texture.prepare();
    // A stencil written without an alpha cut also takes in transparent pixels, so the quad must
    // keep its full size. Otherwise it is trimmed to the part with ink.
    const bool takesWholeQuad = stencilWriting && !alphaCut;
    const Rect inked = takesWholeQuad ? source : source.intersection(texture.inked);
    if (inked.isEmpty())
        return;

    const Pixel tint = premultiplied(paint);
    // Maps a source pixel to the area, so a trimmed quad lands where that part of the whole would.
    // Source y runs down and area y runs up: with a source height of 10 and an area height of 20,
    // y = 0 gives 20 and y = 10 gives 0.
    const auto corner = [&](float x, float y) {
        const Vec2 point{area.x + (x - source.x) / source.width * area.width,
                         area.y + (source.maxY() - y) / source.height * area.height};
        return Vertex{transform.apply(point), texelAt(texture.place, {x, y}), tint};
    };
    // Corners run from bottom left through bottom right and top right to top left. Blending can
    // stay off only when both texture and tint are opaque.
    submit({{corner(inked.minX(), inked.maxY()), corner(inked.maxX(), inked.maxY()),
             corner(inked.maxX(), inked.minY()), corner(inked.minX(), inked.minY())}},
           {texture.place.name, !texture.opaque || tint.a < OPAQUE});
}

// `frame.area` is the part of the full frame that the texture covers. A frame 100 wide drawn 200
// wide doubles it, so an offset of 10 becomes 20.
void Renderer::drawFrame(const SpriteFrame& frame, const Rect& area, const Transform& transform,
                         Paint paint) {
    const float scaleX = area.width / frame.size.width;
    const float scaleY = area.height / frame.size.height;
    drawTexture(*frame.texture, frame.source,
                {area.x + frame.area.x * scaleX, area.y + frame.area.y * scaleY, frame.area.width * scaleX,
                 frame.area.height * scaleY},
                transform, paint);
}

// Cuts the frame into three by three slices, whose borders keep their size while the middle
// stretches. With insets of 30 and 30 in a width of 40, `fit` is 2/3, both borders become 20 wide
// and the middle column vanishes.
void Renderer::drawSliced(const SpriteFrame& frame, Insets insets, Size size, const Transform& transform,
                          Paint paint) {
    // Borders that do not fit shrink together, which keeps round corners round.
    const float fit = std::min({1.0f, size.width / std::max(1.0f, insets.left + insets.right),
                                size.height / std::max(1.0f, insets.top + insets.bottom)});
    const Rect& source = frame.source;
    // Source pixels per unit of the frame: 200 pixels for 100 units make an inset of 10 cover 20
    // pixels.
    const float density = source.width / frame.area.width;
    const float sourceX[] = {source.x, source.x + insets.left * density,
                             source.maxX() - insets.right * density, source.maxX()};
    const float sourceY[] = {source.y, source.y + insets.top * density,
                             source.maxY() - insets.bottom * density, source.maxY()};
    const float x[] = {0, insets.left * fit, size.width - insets.right * fit, size.width};
    // Listed from top to bottom to match `sourceY`, which is why a slice's lower edge is y[row +
    // 1].
    const float y[] = {size.height, size.height - insets.top * fit, insets.bottom * fit, 0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect area{x[column], y[row + 1], x[column + 1] - x[column], y[row] - y[row + 1]};
            // Borders that meet in the picture leave a line of pixels to stretch.
            constexpr float THINNEST = 0.01f;
            const Rect slice{sourceX[column], sourceY[row],
                             std::max(THINNEST, sourceX[column + 1] - sourceX[column]),
                             std::max(THINNEST, sourceY[row + 1] - sourceY[row])};
            if (!area.isEmpty())
                drawTexture(*frame.texture, slice, area, transform, paint);
        }
    }
}

void Renderer::fillRect(const Rect& area, const Transform& transform, Paint paint) {
    drawTexture(*white, {0, 0, 1, 1}, area, transform, paint);
}

// Fans out from corner 0 with two triangles to a quad: six corners give (0, 1, 2, 3) and (0, 3, 4,
// 5). With five, the last quad repeats corner 4 and its second triangle collapses. Fewer than
// three draw nothing. The corners must be convex and in order around the shape.
void Renderer::fillConvex(std::span<const Vec2> corners, const Transform& transform, Paint paint) {
    white->prepare();
    const Vec2 texel = texelAt(white->place, white->size.center());
    const Pixel tint = premultiplied(paint);
    const auto corner = [&](std::size_t i) {
        return Vertex{transform.apply(corners[std::min(i, corners.size() - 1)]), texel, tint};
    };
    for (std::size_t i = 1; i + 1 < corners.size(); i += 2)
        submit({{corner(0), corner(i), corner(i + 1), corner(i + 2)}}, {white->place.name, true});
}

// True just for the call that switches the mode on. A nested caller gets false and should leave
// `endUnordered` to the outer one.
bool Renderer::beginUnordered() {
    return !std::exchange(unordered, true);
}

// Starts the layers afresh, so quads of different siblings may be drawn in another order than
// submitted. Siblings that overlap would show the difference.
void Renderer::nextSibling() {
    siblingLayer = 0;
    siblingTexture = 0;
}

void Renderer::endUnordered() {
    emitDeferred();
    unordered = false;
}

void Renderer::submit(const Quad& quad, Material material) {
    if (!unordered) {
        append(quad, material);
        return;
    }
    // A change of texture within a sibling opens a higher layer, which preserves the sibling's own
    // order. If two siblings both draw texture 5 and then 7, layer 1 holds both 5s and layer 2
    // both 7s, so two batches can do for four.
    if (std::exchange(siblingTexture, material.texture) != material.texture)
        ++siblingLayer;
    // Textures rank by first use, not by name, so that the same scene gives the same picture.
    auto known = std::ranges::find(deferredTextures, material.texture);
    if (known == deferredTextures.end())
        known = deferredTextures.insert(known, material.texture);
    deferred.push_back({quad, material, siblingLayer, known - deferredTextures.begin()});
}

void Renderer::emitDeferred() {
    // The sort must be stable: quads equal in layer and texture keep the order in which they were
    // submitted.
    std::ranges::stable_sort(
        deferred, {}, [](const DeferredQuad& item) { return std::pair(item.layer, item.textureRank); });
    for (const DeferredQuad& item : deferred)
        append(item.quad, item.material);
    deferred.clear();
    deferredTextures.clear();
}

void Renderer::append(const Quad& quad, Material material) {
    // The old batch has to go out before `batchMaterial` is overwritten, as `flush` reads it.
    if (material != batchMaterial || batch.size() == MAX_BATCH_QUADS)
        flush();
    batchMaterial = material;
    batch.push_back(quad);
}

void Renderer::flush() {
    if (batch.empty())
        return;
    (alphaCut ? cuttingShader : plainShader).use(design.width, design.height, alphaCut.value_or(0));
    (batchMaterial.blends ? glEnable : glDisable)(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, batchMaterial.texture);
    // Replaces the buffer's storage, so the driver need not wait for earlier draws that still read
    // the old one.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(batch) * GLsizeiptr{sizeof(Quad)}, batch.data(), GL_STREAM_DRAW);
    // Uses the front part of the index buffer: 10 quads take its first 60 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.size()) * INDICES_PER_QUAD, GL_UNSIGNED_SHORT,
                   nullptr);
    batch.clear();
    ++calls;
}

} // namespace engine
