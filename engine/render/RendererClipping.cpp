/*
 * Confines drawing to rectangles through the scissor and to arbitrary shapes through the stencil
 * buffer. Both kinds nest: a call narrows the limits in force, runs the caller's drawing and puts
 * the earlier limits back. Quads are gathered before they are drawn, so endFrame has to come
 * before a change of GL state that they must not see.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <cmath>

namespace engine {
namespace {

constexpr GLuint ALL_STENCIL_BITS = 0xff;

} // namespace

void Renderer::clipToRect(const Rect& area, const std::function<void()>& drawContent) {
    // A nested rectangle can only narrow the clip in force; when nothing is left, drawContent is
    // not run.
    const Rect inner = clip.intersection(area);
    if (inner.isEmpty())
        return;
    endFrame();
    const Rect outer = std::exchange(clip, inner);
    applyScissor();
    drawContent();
    endFrame();
    clip = outer;
    applyScissor();
}

void Renderer::applyScissor() {
    if (clip == Rect{{}, design}) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Both edges are rounded and the size is their difference, so neighbours meet without gap or
    // overlap. At 1.5 pixels a point and a viewport at 0, points 1 to 2 span pixels 2 to 3, and
    // points 2 to 3 span pixels 3 to 5.
    const auto column = [this](float x) {
        return static_cast<GLint>(std::lround(viewport.x + x * viewport.width / design.width));
    };
    const auto row = [this](float y) {
        return static_cast<GLint>(std::lround(viewport.y + y * viewport.height / design.height));
    };
    glEnable(GL_SCISSOR_TEST);
    glScissor(column(clip.minX()), row(clip.minY()), column(clip.maxX()) - column(clip.minX()),
              row(clip.maxY()) - row(clip.minY()));
}

// A pixel's stencil value is the number of nested stencils that let it through.
void Renderer::clipToStencil(const std::function<void()>& drawStencil, bool inverted, float alphaThreshold,
                             const std::function<void()>& drawContent) {
    endFrame();
    if (stencilDepth == 0)
        glClear(GL_STENCIL_BUFFER_BIT);
    const int outer = stencilDepth;
    const int inner = outer + 1;
    const auto drawEverywhere = [this] { fillRect(clip, {}, {}); };
    const auto drawShape = [&] {
        if (alphaThreshold < 1)
            alphaCut = alphaThreshold;
        drawStencil();
    };

    if (inverted) {
        // Inverted, the whole clip is counted up first, and then the shape is counted back down to
        // outer.
        changeStencil(GL_INCR, outer, drawEverywhere);
        changeStencil(GL_DECR, inner, drawShape);
    } else {
        changeStencil(GL_INCR, outer, drawShape);
    }
    stencilDepth = inner;
    applyStencil();
    drawContent();
    endFrame();

    // The outer content goes on testing for outer, so its pixels must get that value back. At
    // depth 0 this can be left out, as the next stencil clears first.
    if (outer > 0)
        changeStencil(GL_DECR, inner, drawEverywhere);
    stencilDepth = outer;
    applyStencil();
}

// Only pixels equal to `where` change, so overlapping quads count once: the first raises a pixel
// from 0 to 1, and the second no longer matches. The stencil state stays changed, so applyStencil
// must follow before content is drawn.
void Renderer::changeStencil(unsigned operation, int where, const std::function<void()>& drawShape) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, where, ALL_STENCIL_BITS);
    glStencilOp(GL_KEEP, GL_KEEP, operation);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    stencilWriting = true;
    drawShape();
    endFrame();
    stencilWriting = false;
    alphaCut.reset();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::applyStencil() const {
    (stencilDepth > 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, stencilDepth, ALL_STENCIL_BITS);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

} // namespace engine
