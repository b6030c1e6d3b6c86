#pragma once

namespace engine {

/// The program that draws textured, tinted quads. A variant drops faint pixels, for stencils; it is a
/// program of its own because a shader that may discard is much slower in software.
class Shader {
public:
    enum Attribute : unsigned { Position, Texel, Tint };

    explicit Shader(bool cutsAlpha);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Makes it current, for a space of that size.
    void use(float width, float height, float alphaCut) const;

private:
    unsigned program;
    int scaleLocation;
    int cutLocation;
};

} // namespace engine
