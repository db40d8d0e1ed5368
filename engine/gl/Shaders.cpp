#include "engine/gl/Shaders.h"

namespace engine::gl::shaders {

// The light terms, shared by both stages: per pixel, or (VERTEX_LIT) per vertex and
// blended across the faces, which is the same on a flat face and far cheaper for a
// software rasteriser on a large one.
#define LIGHT_TERMS_GLSL \
    "uniform vec3 uLightDir;\n" \
    "uniform vec3 uAmbient;\n" \
    "uniform vec3 uCameraPos;\n" \
    "// x: wrapped diffuse, y: rim, z: how squarely the surface faces the light.\n" \
    "vec3 LightTerms(vec3 n, vec3 world) {\n" \
    "    float facing = dot(n, -normalize(uLightDir));\n" \
    "    // Wrapped diffuse keeps the terminator soft, like painted toys.\n" \
    "    float diffuse = clamp((facing + 0.35) / 1.35, 0.0, 1.0);\n" \
    "    vec3 toEye = normalize(uCameraPos - world);\n" \
    "    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 3.0) * 0.12;\n" \
    "    return vec3(diffuse, rim, facing);\n" \
    "}\n" \
    "vec3 Ambient(vec3 n) { return uAmbient * (0.8 + 0.2 * n.y); }\n"

// A surface lit per vertex, untextured and unshadowed has its final colour worked out
// per vertex: its albedo is the same across each face, so blending the colour is
// blending the light terms, with one value for the rasteriser to carry instead of four.
#define LIT_COLOR_GLSL \
    "#if defined(VERTEX_LIT) && !defined(TEXTURED) && !defined(SHADOWED) && !defined(UNLIT)\n" \
    "#define COLOR_PER_VERTEX\n" \
    "#endif\n"

const char* const kLitVertex = LIT_COLOR_GLSL LIGHT_TERMS_GLSL R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
#ifdef COLOR_PER_VERTEX
uniform vec4 uColor;
uniform vec3 uLightColor;
out vec4 vLit;
#else
out vec4 vColor;
out vec3 vWorld;
#ifdef VERTEX_LIT
out vec3 vLightTerms;
out vec3 vAmbient;
#else
out vec3 vNormal;
#endif
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
#ifdef COLOR_PER_VERTEX
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 terms = LightTerms(n, world.xyz);
    vec4 albedo = uColor * aColor;
    vLit = vec4(albedo.rgb * (Ambient(n) + uLightColor * terms.x) + vec3(terms.y), albedo.a);
#else
    vWorld = world.xyz;
#ifdef VERTEX_LIT
    vec3 n = normalize(uNormalMatrix * aNormal);
    vLightTerms = LightTerms(n, vWorld);
    vAmbient = Ambient(n);
#else
    vNormal = uNormalMatrix * aNormal;
#endif
    vColor = aColor;
#endif
#ifdef TEXTURED
    vUv = aUv;
#endif
    gl_Position = uViewProj * world;
}
)";

// Variants by #define (a software rasteriser runs both sides of every branch, so what
// a material does not use is compiled out rather than switched off): UNLIT (the albedo
// as it is), TEXTURED (times the material's texture), SHADOWED (the shadow-map lookup),
// VERTEX_LIT (the light terms from the vertices).
const char* const kLitFragment = LIT_COLOR_GLSL LIGHT_TERMS_GLSL R"(
#ifdef COLOR_PER_VERTEX
in vec4 vLit;
out vec4 fragColor;
void main() { fragColor = vLit; }
#else
uniform vec4 uColor;
in vec4 vColor;
in vec3 vWorld;
#ifdef VERTEX_LIT
in vec3 vLightTerms;
in vec3 vAmbient;
#else
in vec3 vNormal;
#endif
#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif
uniform vec3 uLightColor;
#ifdef SHADOWED
uniform float uShadowStrength;
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uLightViewProj;

// One hardware-filtered 2x2 comparison: on the small map its ramp is about two screen
// pixels wide, the softness four taps gave on a map twice the size, for a quarter of
// the texel reads. The light's position comes from the world position already passed
// down rather than a varying of its own (less per-triangle setup); its view is
// orthographic, so there is no division by w.
float Visibility(float slope) {
    vec3 p = (uLightViewProj * vec4(vWorld, 1.0)).xyz * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    float bias = mix(0.0015, 0.006, slope);
    return texture(uShadowMap, vec3(p.xy, p.z - bias));
}
#endif
out vec4 fragColor;

void main() {
    vec4 albedo = uColor * vColor;
#ifdef TEXTURED
    albedo *= texture(uTexture, vUv);
#endif
#ifdef UNLIT
    fragColor = albedo;
#else
#ifdef VERTEX_LIT
    vec3 terms = vLightTerms;
    vec3 ambient = vAmbient;
#else
    vec3 n = normalize(vNormal);
    vec3 terms = LightTerms(n, vWorld);
    vec3 ambient = Ambient(n);
#endif
#ifdef SHADOWED
    float shade = 1.0 - uShadowStrength * (1.0 - Visibility(1.0 - clamp(terms.z, 0.0, 1.0)));
#else
    float shade = 1.0;
#endif
    vec3 lit = albedo.rgb * (ambient + uLightColor * terms.x * shade) + vec3(terms.y) * shade;
    fragColor = vec4(lit, albedo.a);
#endif
}
#endif
)";

const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * uModel * vec4(aPosition, 1.0); }
)";

const char* const kDepthFragment = R"(
void main() {}
)";

const char* const kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec2 uViewport;
uniform float uWidth;
void main() {
    vec4 clip = uViewProj * uModel * vec4(aPosition, 1.0);
    vec4 clipNormal = uViewProj * vec4(normalize(uNormalMatrix * aNormal), 0.0);
    vec2 dir = clipNormal.xy;
    float len = length(dir);
    if (len > 1e-6) dir /= len;
    clip.xy += dir * uWidth * 2.0 / uViewport * clip.w;
    gl_Position = clip;
}
)";

const char* const kOutlineFragment = R"(
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// aParams: x = kind (0 textured, 1 soft circle, 2 flat colour, 3 rounded rectangle,
// 4 text glyph: coverage in the texture's alpha), y = corner radius in pixels,
// zw = the rectangle's half size in pixels (kind 3). For kind 3 the uv runs 0..1 over
// the rectangle and aUvRect maps it into the texture.
const char* const kQuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aParams;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aUvRect;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
out vec4 vUvRect;
void main() {
    vUv = aUv;
    vColor = aColor;
    vParams = aParams;
    vUvRect = aUvRect;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kQuadFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;
in vec4 vUvRect;
out vec4 fragColor;
void main() {
    int kind = int(vParams.x + 0.5);
    // One texture read for every kind, since a software rasteriser runs every branch:
    // flat quads and soft circles read the white texture, rounded rectangles map their
    // 0..1 into the sprite's rect, glyphs take only the coverage.
    vec2 uv = kind == 3 ? mix(vUvRect.xy, vUvRect.zw, vUv) : vUv;
    vec4 texel = texture(uTexture, uv);
    vec4 c = vColor * (kind == 4 ? vec4(1.0, 1.0, 1.0, texel.a) : texel);
    if (kind == 1) {
        float d = length(vUv * 2.0 - 1.0);
        c.a *= 1.0 - smoothstep(0.55, 1.0, d);
    } else if (kind == 3) {
        vec2 half_ = vParams.zw;
        vec2 p = (vUv - 0.5) * 2.0 * half_;
        float r = min(vParams.y, min(half_.x, half_.y));
        vec2 q = abs(p) - (half_ - vec2(r));
        float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        c.a *= clamp(0.5 - dist, 0.0, 1.0);
    }
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

}  // namespace engine::gl::shaders
