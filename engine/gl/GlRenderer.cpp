#include "engine/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gl/InterfacePass.h"
#include "engine/gl/MeshCache.h"
#include "engine/gl/QuadBatch.h"
#include "engine/gl/ShaderProgram.h"
#include "engine/gl/Shaders.h"
#include "engine/gl/ShadowMap.h"
#include "engine/gl/TextureCache.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiSystem.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {

namespace {
// The shadow map's texels a side: with one filtered lookup a texel is about two screen
// pixels of the battle board, which keeps shadow edges soft.
constexpr int kShadowMapSize = 512;
constexpr int kShadowUnit = 1;  // texture unit of the shadow map; unit 0 is the material's
// How far from its own texel the lit shader's shadow lookup reads: the filter takes in
// the next texel; one more to spare.
constexpr float kShadowReachTexels = 2.0f;
}  // namespace

GlRenderer::GlRenderer(bool gles) : gles_(gles) {}

GlRenderer::~GlRenderer() {
    if (lastFrame_) gl_.DeleteSync(lastFrame_);
}

std::unique_ptr<GlRenderer> GlRenderer::Create(bool gles, std::string* error) {
    std::unique_ptr<GlRenderer> r(new GlRenderer(gles));
    if (!r->Init(error)) return nullptr;
    return r;
}

bool GlRenderer::Init(std::string* error) {
    std::string missing;
    if (!gl_.Load(&missing)) {
        *error = "the OpenGL driver lacks " + missing;
        return false;
    }
    depth_ = std::make_unique<ShaderProgram>(gl_, gles_);
    outline_ = std::make_unique<ShaderProgram>(gl_, gles_);
    quad_ = std::make_unique<ShaderProgram>(gl_, gles_);
    if (!lit_.Build(gl_, gles_, error) ||
        !depth_->Build(shaders::kDepthVertex, shaders::kDepthFragment, error) ||
        !outline_->Build(shaders::kOutlineVertex, shaders::kOutlineFragment, error) ||
        !quad_->Build(shaders::kQuadVertex, shaders::kQuadFragment, error))
        return false;
    meshes_ = std::make_unique<MeshCache>(gl_);
    textures_ = std::make_unique<TextureCache>(gl_);
    quads_ = std::make_unique<QuadBatch>(gl_);
    shadow_ = std::make_unique<ShadowMap>(gl_, kShadowMapSize);
    interface_ = std::make_unique<InterfacePass>(gl_, *quads_, *textures_);
    for (int i = 0; i < LitPrograms::kCount; ++i) {
        lit_.at(i).Use();
        lit_.at(i).Set("uTexture", 0);
        lit_.at(i).Set("uShadowMap", kShadowUnit);
    }
    quad_->Use();
    quad_->Set("uTexture", 0);
    return true;
}

std::string GlRenderer::description() const {
    auto str = [&](GLenum e) {
        const auto* s = reinterpret_cast<const char*>(gl_.GetString(e));
        return std::string(s ? s : "?");
    };
    return str(GL_VERSION) + " on " + str(GL_RENDERER);
}

void GlRenderer::Render(Engine& engine) {
    WaitForLastFrame();
    list_.Gather(engine);
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LEQUAL);
    // A frame without shadow casters (the hall, a dialog over nothing) skips the pass:
    // clearing the big shadow map every frame is the costliest thing a software
    // rasteriser does for an idle screen.
    shadowDrawn_ = shadow_->complete() && std::any_of(list_.meshes.begin(), list_.meshes.end(),
                                                      [](const MeshDraw& d) { return CastsShadow(d); });
    if (shadowDrawn_) DrawShadowPass();
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_.Viewport(0, 0, drawable_.x, drawable_.y);

    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    if (cameras.empty()) {
        gl_.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        gl_.DepthMask(GL_TRUE);
        gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* camera : cameras) DrawCamera(*camera);
    DrawInterface(engine.ui());

    meshes_->ReleaseUnused();
    textures_->ReleaseUnused();
    lastFrame_ = gl_.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void GlRenderer::WaitForLastFrame() {
    // A driver that renders on worker threads (Mesa's llvmpipe) queues every frame the
    // game issues, and a swap that does not wait (off screen, no vsync) never holds the
    // game back: the queue, and the memory its binned commands take, grows without
    // end. At most one frame in flight keeps both bounded and costs no time, since the
    // game updates the next frame while the last one is still drawing.
    if (!lastFrame_) return;
    gl_.ClientWaitSync(lastFrame_, GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64(1'000'000'000));
    gl_.DeleteSync(lastFrame_);
    lastFrame_ = nullptr;
}

bool GlRenderer::CastsShadow(const MeshDraw& d) {
    return d.castShadows && !d.material->unlit && !d.material->transparent();
}

void GlRenderer::DrawShadowPass() {
    shadow_->Begin(list_.worldBounds, list_.light.direction);
    // Only the faces turned to the light: of a closed mesh they are the nearest to it
    // anyway, so the map is the same for half the triangles.
    gl_.Enable(GL_CULL_FACE);
    gl_.FrontFace(GL_CCW);  // the light's view does not mirror
    gl_.Enable(GL_POLYGON_OFFSET_FILL);
    gl_.PolygonOffset(1.5f, 2.0f);
    depth_->Use();
    depth_->Set("uLightViewProj", shadow_->lightViewProj());
    reach_.Begin(shadow_->lightViewProj(), kShadowReachTexels, shadow_->size());
    for (const MeshDraw& d : list_.meshes) {
        if (!CastsShadow(d)) continue;
        reach_.AddCaster(d.caster()->bounds(), d.model);
        depth_->Set("uModel", d.model);
        gl_.CullFace(glm::determinant(glm::mat3(d.model)) < 0.0f ? GL_FRONT : GL_BACK);
        const GLsizei count = meshes_->Bind(d.caster());
        gl_.DrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    }
    gl_.CullFace(GL_BACK);
    gl_.Disable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::DrawCamera(const Camera& camera) {
    const glm::vec4 bg = camera.backgroundColor();
    gl_.DepthMask(GL_TRUE);
    switch (camera.clearFlags()) {
        case CameraClearFlags::SolidColor:
            gl_.ClearColor(bg.x, bg.y, bg.z, bg.w);
            gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::DepthOnly: gl_.Clear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 viewProj = camera.ProjectionMatrix() * view;
    const glm::vec3 eye = camera.transform().position();
    // The camera's view flips z (the scene is left-handed), which mirrors the winding
    // of every triangle on screen.
    gl_.FrontFace(glm::determinant(glm::mat3(view)) < 0.0f ? GL_CW : GL_CCW);
    const LayerMask mask = camera.cullingMask();

    cameraViewProj_ = viewProj;
    cameraEye_ = eye;
    litPrimed_.fill(false);
    gl_.ActiveTexture(GL_TEXTURE0 + kShadowUnit);
    gl_.BindTexture(GL_TEXTURE_2D, shadow_->texture());
    gl_.ActiveTexture(GL_TEXTURE0);

    gl_.Disable(GL_BLEND);
    gl_.Enable(GL_CULL_FACE);
    std::vector<const MeshDraw*> opaque, blended;
    for (const MeshDraw& d : list_.meshes) {
        if (!mask.Contains(d.layer)) continue;
        (d.material->transparent() ? blended : opaque).push_back(&d);
    }
    // Opaque near to far: what is hidden then fails the depth test before it is shaded,
    // which a software rasteriser feels at every pixel of the covered board.
    auto distance = [&](const MeshDraw* d) {
        const Bounds& b = d->mesh->bounds();
        const glm::vec3 centre = b.empty ? glm::vec3(0.0f) : 0.5f * (b.min + b.max);
        return glm::length(glm::vec3(d->model * glm::vec4(centre, 1.0f)) - eye);
    };
    std::stable_sort(opaque.begin(), opaque.end(),
                     [&](const MeshDraw* a, const MeshDraw* b) { return distance(a) < distance(b); });
    for (const MeshDraw* d : opaque) {
        if (d->material->outline) DrawOutline(*d, viewProj);
        DrawMesh(*d);
    }

    // Blended surfaces far to near, over what is opaque, without hiding each other.
    std::stable_sort(blended.begin(), blended.end(), [&](const MeshDraw* a, const MeshDraw* b) {
        return glm::length(glm::vec3(a->model[3]) - eye) > glm::length(glm::vec3(b->model[3]) - eye);
    });
    gl_.Enable(GL_BLEND);
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl_.DepthMask(GL_FALSE);
    for (const MeshDraw* d : blended) {
        if (d->material->outline) DrawOutline(*d, viewProj);
        DrawMesh(*d);
    }
    DrawSpritesAndParticles(camera, viewProj);
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_BLEND);
}

ShaderProgram& GlRenderer::LitFor(const MeshDraw& d) {
    const Material& material = *d.material;
    const bool shadowed = shadowDrawn_ && reach_.MayShadow(d.mesh->bounds(), d.model);
    const int index = LitPrograms::IndexOf(material.unlit, material.texture != nullptr, shadowed, material.vertexLit);
    ShaderProgram& p = lit_.at(index);
    p.Use();
    if (!litPrimed_[size_t(index)]) {
        litPrimed_[size_t(index)] = true;
        p.Set("uViewProj", cameraViewProj_);
        p.Set("uCameraPos", cameraEye_);
        p.Set("uLightDir", list_.light.direction);
        p.Set("uLightColor", list_.light.color * list_.light.intensity);
        p.Set("uAmbient", list_.light.ambient);
        p.Set("uShadowStrength", list_.light.shadowStrength);
        p.Set("uLightViewProj", shadow_->lightViewProj());
    }
    return p;
}

void GlRenderer::DrawMesh(const MeshDraw& d) {
    ShaderProgram& lit = LitFor(d);
    lit.Set("uModel", d.model);
    lit.Set("uNormalMatrix", glm::mat3(glm::transpose(glm::inverse(d.model))));
    lit.Set("uColor", d.material->color);
    gl_.BindTexture(GL_TEXTURE_2D, textures_->Get(d.material->texture));
    // A mirroring model matrix turns the mesh's triangles around.
    const bool mirrored = glm::determinant(glm::mat3(d.model)) < 0.0f;
    if (mirrored) gl_.CullFace(GL_FRONT);
    const GLsizei count = meshes_->Bind(d.mesh);
    gl_.DrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    if (mirrored) gl_.CullFace(GL_BACK);
}

void GlRenderer::DrawOutline(const MeshDraw& d, const glm::mat4& viewProj) {
    // The inverted hull: back faces only, pushed outwards, so the object drawn next
    // covers all but a rim of constant width.
    outline_->Use();
    outline_->Set("uViewProj", viewProj);
    outline_->Set("uModel", d.model);
    outline_->Set("uNormalMatrix", glm::mat3(glm::transpose(glm::inverse(d.model))));
    outline_->Set("uViewport", glm::vec2(drawable_));
    outline_->Set("uWidth", d.material->outlineWidth);
    glm::vec4 c = d.material->outlineColor;
    c.w *= d.material->color.w;
    outline_->Set("uColor", c);
    const bool mirrored = glm::determinant(glm::mat3(d.model)) < 0.0f;
    gl_.CullFace(mirrored ? GL_BACK : GL_FRONT);
    const GLsizei count = meshes_->Bind(d.mesh);
    gl_.DrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    gl_.CullFace(GL_BACK);
}

void GlRenderer::DrawSpritesAndParticles(const Camera& camera, const glm::mat4& viewProj) {
    const LayerMask mask = camera.cullingMask();
    const glm::vec3 camRight = camera.transform().right();
    const glm::vec3 camUp = camera.transform().up();
    gl_.Disable(GL_CULL_FACE);
    quad_->Use();
    quad_->Set("uViewProj", viewProj);

    for (const SpriteDraw& s : list_.sprites) {
        if (!mask.Contains(s.layer)) continue;
        const SpriteRenderer& r = *s.renderer;
        const glm::vec2 size = r.size();
        const glm::vec2 lo = -r.pivot() * size, hi = (glm::vec2(1.0f) - r.pivot()) * size;
        const glm::vec2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
        Quad q;
        const glm::vec3 origin = glm::vec3(s.model[3]);
        const glm::vec3 scale = r.transform().lossyScale();
        for (int i = 0; i < 4; ++i) {
            q.corners[i] = r.faceCamera() ? origin + camRight * local[i].x * scale.x + camUp * local[i].y * scale.y
                                          : glm::vec3(s.model * glm::vec4(local[i], 0.0f, 1.0f));
        }
        q.color = r.color();
        if (r.sprite()) {
            q.kind = QuadKind::Textured;
            q.uv = r.sprite()->uv();
            q.texture = textures_->Get(r.sprite()->texture());
        } else {
            q.texture = textures_->white();
        }
        quads_->Add(q);
    }
    quads_->Flush();

    for (const ParticleDraw& p : list_.particles) {
        if (!mask.Contains(p.layer)) continue;
        const ParticleSystem& ps = *p.system;
        const bool round = ps.settings().look == ParticleLook::SoftCircle;
        for (const Particle& particle : ps.particles()) {
            const glm::vec3 centre = ps.WorldPosition(particle);
            const float half = ps.SizeOf(particle) * 0.5f;
            const float c = std::cos(particle.rotation), sn = std::sin(particle.rotation);
            const glm::vec3 ax = (camRight * c + camUp * sn) * half;
            const glm::vec3 ay = (-camRight * sn + camUp * c) * half * (round ? 1.0f : 0.6f);
            Quad q;
            q.corners[0] = centre - ax - ay;
            q.corners[1] = centre + ax - ay;
            q.corners[2] = centre + ax + ay;
            q.corners[3] = centre - ax + ay;
            q.color = ps.ColorOf(particle);
            q.kind = round ? QuadKind::SoftCircle : QuadKind::Flat;
            q.texture = textures_->white();
            quads_->Add(q);
        }
    }
    quads_->Flush();
    gl_.Enable(GL_CULL_FACE);
}

void GlRenderer::DrawInterface(const UiSystem& ui) {
    // Screen pixels, origin bottom-left; drawn in order over everything, no depth.
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    gl_.Enable(GL_BLEND);
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    quad_->Use();
    quad_->Set("uViewProj", glm::ortho(0.0f, float(drawable_.x), 0.0f, float(drawable_.y), -1.0f, 1.0f));
    interface_->Build(ui);
    quads_->Flush();
    gl_.Disable(GL_BLEND);
    gl_.Enable(GL_DEPTH_TEST);
}

std::vector<uint8_t> GlRenderer::ReadPixels() const {
    const int w = drawable_.x, h = drawable_.y;
    std::vector<uint8_t> rows(size_t(w) * size_t(h) * 4);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom row first; files start at the top.
    std::vector<uint8_t> out(rows.size());
    const size_t stride = size_t(w) * 4;
    for (int y = 0; y < h; ++y) std::copy_n(rows.begin() + ptrdiff_t(size_t(y) * stride), stride, out.begin() + ptrdiff_t(size_t(h - 1 - y) * stride));
    for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;  // the window is opaque
    return out;
}

}  // namespace engine::gl
