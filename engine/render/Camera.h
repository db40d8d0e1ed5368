#pragma once
// A camera component: looks along its object's forward axis (+z) with +x to the right of
// the picture and +y up — the world is left-handed, as the game's scenes are authored.
// It covers the whole screen (Screen's size gives the aspect), projects in perspective
// (vertical field of view in degrees) or orthographically (half the view's height), and
// converts between world points and screen points (pixels, origin bottom-left, y up).
// Renderers draw every enabled camera by ascending depth, each clearing as told and
// drawing the layers of its culling mask.
//
// Enabled cameras on active objects register themselves (OnEnable) and leave the list
// when disabled or destroyed, so main() and allCameras() need not walk the scene: the
// pointer asks for the main camera on every event.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"

namespace engine {

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

class Camera final : public Component {
public:
    ~Camera() override;

    // The first camera of allCameras() whose object is tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, in creation order.
    static std::vector<Camera*> allCameras();

    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }

    // Drawing order: lower depth first, so a later camera draws over an earlier one.
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    const glm::vec4& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const glm::vec4& rgba) { backgroundColor_ = rgba; }
    LayerMask cullingMask() const { return cullingMask_; }
    void SetCullingMask(LayerMask m) { cullingMask_ = m; }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to eye space in OpenGL's convention (looking down -z): the camera's pose
    // without scale, inverted, with z flipped. The flip keeps the picture unmirrored.
    glm::mat4 ViewMatrix() const;
    // Eye space to clip space, depth in [-1, 1] as OpenGL takes it.
    glm::mat4 ProjectionMatrix() const;

    // The ray from the near plane through a screen point, into the scene.
    Ray ScreenPointToRay(glm::vec2 screen) const;
    // Pixels (x, y) and, in z, the distance in front of the camera along its forward
    // axis (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The inverse: the world point at screen (x, y) and distance z in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::mat4 CameraToWorld() const;
    // Eye-space half extents of the view at distance `z` in front of the camera.
    glm::vec2 HalfExtentsAt(float z) const;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    glm::vec4 backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
    LayerMask cullingMask_ = LayerMask::Everything();
};

}  // namespace engine
