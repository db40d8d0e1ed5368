#pragma once
// The OpenGL backend: draws every enabled camera by ascending depth (clear, lit opaque
// meshes with their outlines, then blended meshes far to near, world sprites and
// particles), after one shadow-map pass from the directional light, then the interface
// over everything in screen pixels. It needs a current
// GL 3.3 core or GLES 3.0 context, made by Window.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gl/GlFunctions.h"
#include "engine/gl/LitPrograms.h"
#include "engine/gl/ShadowReach.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RenderList.h"

namespace engine {
class Camera;
class UiSystem;
}

namespace engine::gl {

class MeshCache;
class TextureCache;
class QuadBatch;
class ShadowMap;
class ShaderProgram;
class InterfacePass;

class GlRenderer final : public IRenderer {
public:
    // Loads GL and builds the shaders; null with the reason in `error`.
    static std::unique_ptr<GlRenderer> Create(bool gles, std::string* error);
    ~GlRenderer() override;

    void Render(Engine& engine) override;

    // The size of the default framebuffer in pixels (the window's drawable).
    void SetDrawableSize(glm::ivec2 size) { drawable_ = glm::max(size, glm::ivec2(1)); }
    glm::ivec2 drawableSize() const { return drawable_; }
    // The frame last drawn, as RGBA rows from the top (the order image files use).
    std::vector<uint8_t> ReadPixels() const;
    // "OpenGL ES 3.0 Mesa ..." and the like, for the log.
    std::string description() const;

private:
    explicit GlRenderer(bool gles);
    bool Init(std::string* error);
    static bool CastsShadow(const MeshDraw& draw);
    void DrawShadowPass();
    void DrawCamera(const Camera& camera);
    // The lit variant for this mesh, with the shadow lookup only where a shadow can fall.
    ShaderProgram& LitFor(const MeshDraw& d);
    void DrawMesh(const MeshDraw& d);
    void DrawOutline(const MeshDraw& d, const glm::mat4& viewProj);
    void DrawSpritesAndParticles(const Camera& camera, const glm::mat4& viewProj);
    void DrawInterface(const UiSystem& ui);
    void WaitForLastFrame();

    bool gles_;
    GlFunctions gl_;
    glm::ivec2 drawable_{540, 960};
    RenderList list_;
    LitPrograms lit_;
    // The camera being drawn, set on each lit variant the first time it is used for it.
    glm::mat4 cameraViewProj_{1.0f};
    glm::vec3 cameraEye_{0.0f};
    std::array<bool, LitPrograms::kCount> litPrimed_{};
    std::unique_ptr<ShaderProgram> depth_, outline_, quad_;
    std::unique_ptr<MeshCache> meshes_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<QuadBatch> quads_;
    std::unique_ptr<ShadowMap> shadow_;
    bool shadowDrawn_ = false;  // this frame's shadow map is valid
    ShadowReach reach_;         // where this frame's casters can throw a shadow
    std::unique_ptr<InterfacePass> interface_;
    // Set when a frame's commands are issued; the next frame waits on it.
    GLsync lastFrame_ = nullptr;
};

}  // namespace engine::gl
