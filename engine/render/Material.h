#pragma once
// How a surface looks: a colour (its alpha is the surface's opacity), an optional
// texture multiplied in, whether it is lit, and an outline drawn around it (the
// highlight of a picked object). Materials are shared by pointer, so changing one
// changes every renderer that holds it; copy it first for a per-object tint.
#include <memory>

#include <glm/glm.hpp>

namespace engine {

class Texture;

class Material {
public:
    Material() = default;
    explicit Material(const glm::vec4& c) : color(c) {}

    glm::vec4 color{1.0f};
    std::shared_ptr<Texture> texture;  // multiplied with colour and vertex colour
    bool unlit = false;                // colour as is, without light or shadow
    // Light worked out at the vertices and blended across the faces: the same on flat
    // faces and far cheaper to draw, for large flat surfaces (the play field, cells).
    bool vertexLit = false;
    bool outline = false;
    glm::vec4 outlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    float outlineWidth = 4.0f;  // in screen pixels

    float alpha() const { return color.w; }
    void SetAlpha(float a) { color.w = a; }
    // Drawn after the opaque surfaces, blended, without writing depth.
    bool transparent() const { return color.w < 1.0f; }
};

}  // namespace engine
