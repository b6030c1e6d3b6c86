/*
 * Draws a fixed scene with plain OpenGL ES calls, as the bare cost that an engine's frame can be
 * held against. The constructor builds the shader program and uploads both textures, so the GL
 * context must be current before an object is made. Each drawFrame collects quads in `corners` and
 * sends them with one draw call per texture, the layers first so that the sprites blend over them.
 */
#pragma once

#include "engine/render/Image.h"

#include <GLES2/gl2.h>
#include <vector>

/// The yardstick of the drawing benchmarks: two full-screen layers and 300 moving sprites from one sheet,
/// drawn with nothing but OpenGL. It needs a current context of `SURFACE` pixels.
class BareGlLoop {
public:
    static constexpr engine::Size SURFACE{540, 960};
    static constexpr int LAYERS = 2;
    static constexpr int SPRITES = 300;
    static constexpr int SPRITE_SIDE = 48;
    static constexpr int SHEET_COLUMNS = 4;

    /// Half transparent all over, so that no pixel of it can be skipped.
    static engine::Image picture(int width, int height) {
        engine::Image image(width, height);
        // Blending adds the colour as it stands, so it must already be multiplied by the alpha: no
        // channel may exceed 128 here.
        image.pixels.assign(image.pixels.size(), {60, 90, 120, 128});
        return image;
    }
    static engine::Image layerPicture() { return picture(SURFACE.width, SURFACE.height); }
    static engine::Image sheetPicture() { return picture(SHEET_COLUMNS * SPRITE_SIDE, SPRITE_SIDE); }

    /// The bottom left of a sprite in a frame.
    static engine::Vec2 place(int sprite, int frame) {
        // Each frame moves a sprite one pixel right and up, and the remainder wraps it round
        // before it leaves the surface. Sprite 20 in frame 0 stands at 740 % 492 = 248 and 1820 %
        // 912 = 908.
        return {(sprite * 37 + frame) % (int(SURFACE.width) - SPRITE_SIDE),
                (sprite * 91 + frame) % (int(SURFACE.height) - SPRITE_SIDE)};
    }

    BareGlLoop() : program(glCreateProgram()), layer(upload(layerPicture())), sheet(upload(sheetPicture())) {
        attach(GL_VERTEX_SHADER,
               "attribute vec4 corner; varying vec2 texel;"
               "void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); texel = corner.zw; }");
        attach(GL_FRAGMENT_SHADER, "precision highp float; uniform sampler2D picture; varying vec2 texel;"
                                   "void main() { gl_FragColor = texture2D(picture, texel); }");
        // Must come before the link to take effect; drawQuads feeds attribute 0. The sampler is
        // never set, so it reads texture unit 0.
        glBindAttribLocation(program, 0, "corner");
        glLinkProgram(program);
    }

    void drawFrame() {
        // Other code may draw in the same context between two frames, so this state is set anew
        // each time.
        glViewport(0, 0, SURFACE.width, SURFACE.height);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (int i = 0; i < LAYERS; ++i)
            addQuad({{}, SURFACE}, 0, 1);
        drawQuads(layer);
        // Counted before the sprites are placed, so the first picture uses place(i, 1).
        ++frame;
        for (int i = 0; i < SPRITES; ++i)
            addQuad({place(i, frame), {SPRITE_SIDE, SPRITE_SIDE}}, float(i % SHEET_COLUMNS) / SHEET_COLUMNS,
                    1.0f / SHEET_COLUMNS);
        drawQuads(sheet);
        // Waits for the GPU, so that a stopwatch around this call covers the drawing and not just
        // the issuing of commands.
        glFinish();
    }

private:
    static GLuint upload(const engine::Image& image) {
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // The default filter wants mipmaps, without which the texture would be incomplete. OpenGL
        // ES 2 also requires clamping for sizes that are not powers of two, such as 540 x 960.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
        return name;
    }

    void attach(GLenum kind, const char* source) const {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }

    // `area` is in pixels from the bottom left; `left` and `width` are fractions of the texture.
    // An x of 270 becomes 2 * 270 / 540 - 1 = 0, the middle. `1 - y` puts the first row of the
    // picture at the top.
    void addQuad(engine::Rect area, float left, float width) {
        constexpr engine::Vec2 TRIANGLES[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
        for (const auto [x, y] : TRIANGLES) {
            corners.insert(corners.end(),
                           {2 * (area.x + x * area.width) / SURFACE.width - 1,
                            2 * (area.y + y * area.height) / SURFACE.height - 1, left + x * width, 1 - y});
        }
    }

    void drawQuads(GLuint texture) {
        constexpr int FLOATS_PER_CORNER = 4;
        glBindTexture(GL_TEXTURE_2D, texture);
        // With no buffer bound, the pointer below is an address in client memory; with one, it
        // would be taken as an offset into it.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glVertexAttribPointer(0, FLOATS_PER_CORNER, GL_FLOAT, GL_FALSE, 0, corners.data());
        glEnableVertexAttribArray(0);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size() / FLOATS_PER_CORNER));
        corners.clear();
    }

    GLuint program;
    GLuint layer;
    GLuint sheet;
    // Four floats a corner: x and y in clip space, then the texture coordinates. drawQuads empties
    // it, so the two batches do not mix.
    std::vector<float> corners;
    int frame = 0;
};
