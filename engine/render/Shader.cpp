/*
 * Builds the GL program that draws textured, tinted quads, with or without an alpha test, and sets
 * its uniforms. Both variants come from the same sources; a define placed ahead of the fragment
 * source switches the test on. Building, using and deleting it all need a current GL context.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// With scale at 2 / size, a space 480 wide maps x = 0 to -1, 240 to 0 and 480 to 1.
constexpr const char* VERTEX_SOURCE = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 tint;
uniform vec2 scale;
varying vec2 vTexel;
varying vec4 vTint;
void main() {
    gl_Position = vec4(position * scale - 1.0, 0.0, 1.0);
    vTexel = texel;
    vTint = tint;
})";

constexpr const char* FRAGMENT_SOURCE = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float cut;
varying vec2 vTexel;
varying vec4 vTint;
void main() {
    gl_FragColor = texture2D(picture, vTexel) * vTint;
#ifdef CUTS_ALPHA
    if (gl_FragColor.a <= cut)
        discard;
#endif
})";

void attach(GLuint program, GLenum kind, const char* prefix, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const char* pieces[] = {prefix, source};
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here, and goes when the program does.
    glDeleteShader(shader);
}

GLuint link(bool cutsAlpha) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, "", VERTEX_SOURCE);
    attach(program, GL_FRAGMENT_SHADER, cutsAlpha ? "#define CUTS_ALPHA\n" : "", FRAGMENT_SOURCE);
    // Locations take effect at link time, so they are bound before it. Both variants thus accept
    // the same vertex layout.
    glBindAttribLocation(program, Shader::Position, "position");
    glBindAttribLocation(program, Shader::Texel, "texel");
    glBindAttribLocation(program, Shader::Tint, "tint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    // A shader that failed to compile makes the link fail too, so this one check covers both.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof(reason), nullptr, reason);
        logError("cannot build the sprite shader: %s", reason);
    }
    return program;
}

} // namespace

Shader::Shader(bool cutsAlpha)
    : program(link(cutsAlpha)), scaleLocation(glGetUniformLocation(program, "scale")),
      cutLocation(glGetUniformLocation(program, "cut")) {}

Shader::~Shader() {
    glDeleteProgram(program);
}

void Shader::use(float width, float height, float alphaCut) const {
    glUseProgram(program);
    glUniform2f(scaleLocation, 2 / width, 2 / height);
    // The plain variant does not use the cut, so its location is -1 and GL ignores the call.
    glUniform1f(cutLocation, alphaCut);
}

} // namespace engine
