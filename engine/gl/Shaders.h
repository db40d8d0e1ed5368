#pragma once
// The renderer's GLSL sources (common subset of GLSL 3.30 core and GLSL ES 3.00; the
// version line is added by ShaderProgram). Vertex inputs use fixed locations:
// 0 position, 1 normal (or quad parameters), 2 uv, 3 colour.
namespace engine::gl::shaders {

// Lit meshes: wrapped diffuse from the directional light, a hemisphere ambient term, a
// faint rim, and a soft (filtered) shadow-map lookup; variants by UNLIT, TEXTURED and
// SHADOWED defines.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Depth only, from the light.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// Back faces pushed out along the normals by a constant number of screen pixels.
extern const char* const kOutlineVertex;
extern const char* const kOutlineFragment;
// Blended quads: sprites, particles, interface images (rounded rectangles) and text.
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

}  // namespace engine::gl::shaders
