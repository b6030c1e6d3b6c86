/*
 * Reads drawn pixels back into an Image, from the surface or from a temporary texture.
 * renderToImage puts a RenderTarget in the surface's place, starts a frame of the picture's size,
 * runs the caller's drawing and lets readPixels fetch the result.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <algorithm>

namespace engine {
namespace {

/// A texture with a stencil buffer, which takes the surface's place for as long as it lives.
class RenderTarget {
public:
    RenderTarget(GLsizei width, GLsizei height) {
        // The surface need not be framebuffer 0, so the current binding is noted for the
        // destructor to restore.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, previous);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &stencil);
        glDeleteTextures(1, &texture);
    }

private:
    GLint previous = 0;
    GLuint texture = 0;
    GLuint stencil = 0;
    GLuint framebuffer = 0;
};

} // namespace

// Rows are swapped in pairs from the outside in: of 5 rows, 0 trades with 4 and 1 with 3, and row
// 2 stays.
Image Renderer::readPixels() {
    endFrame();
    Image image(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    glReadPixels(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), image.width, image.height,
                 GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL counts rows from the bottom.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    return image;
}

Image Renderer::renderToImage(Size size, const std::function<void()>& drawContent) {
    // Sides become whole pixels from 1 to MAX_SIDE: 0.4 gives 1, and 100.7 gives 100.
    const auto width = static_cast<GLsizei>(std::clamp<float>(size.width, 1, Image::MAX_SIDE));
    const auto height = static_cast<GLsizei>(std::clamp<float>(size.height, 1, Image::MAX_SIDE));
    const RenderTarget target(width, height);
    beginFrame({width, height}, {0, 0, width, height});
    drawContent();
    // The result is built before target is destroyed, so the read still sees the temporary
    // texture.
    return readPixels();
}

} // namespace engine
