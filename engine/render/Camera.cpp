/*
 * Keeps a list of enabled cameras and converts between world space and screen pixels for each. The
 * lookups filter that list and order it by creation. The conversions share one camera space, in
 * which +z points forward: HalfExtentsAt gives the visible half size at a depth, and the two point
 * conversions use it in opposite directions.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

namespace engine {

namespace {

// Cameras between their OnEnable and OnDisable (or destruction).
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Creation order: objects by creation, then components on one object by creation; both
// follow instance ids, which only grow.
bool CreatedBefore(const Camera* a, const Camera* b) {
    const int ga = a->gameObject().InstanceId();
    const int gb = b->gameObject().InstanceId();
    return ga != gb ? ga < gb : a->InstanceId() < b->InstanceId();
}

// Erasing a camera that is not listed does nothing, so OnDisable followed by the destructor is
// fine.
void Forget(Camera* camera) { std::erase(Enabled(), camera); }

}  // namespace

Camera::~Camera() { Forget(this); }

void Camera::OnEnable() {
    // Removing first keeps a camera from being listed twice.
    Forget(this);
    Enabled().push_back(this);
}

void Camera::OnDisable() { Forget(this); }

// The list is in enabling order, so the loop compares creation order itself to find the oldest
// match; null when no active camera has the tag.
Camera* Camera::main() {
    Camera* found = nullptr;
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera") && (!found || CreatedBefore(c, found)))
            found = c;
    return found;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    std::sort(cameras.begin(), cameras.end(), CreatedBefore);
    return cameras;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

glm::mat4 Camera::CameraToWorld() const {
    // Scale is left out on purpose of the matrix: only position and rotation place the camera, so
    // a scaled object does not distort the view.
    const Transform& t = transform();
    return glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}

glm::mat4 Camera::ViewMatrix() const {
    // OpenGL looks along -z, so z is flipped after the move into camera space: a point 5 units
    // ahead goes from z = 5 to z = -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(CameraToWorld());
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (orthographic_) {
        // The size is half the visible height: size 5 at aspect 2 shows 20 by 10 units.
        const float h = orthographicSize_;
        const float w = h * aspect();
        return glm::ortho(-w, w, -h, h, near_, far_);
    }
    return glm::perspective(glm::radians(fieldOfView_), aspect(), near_, far_);
}

glm::vec2 Camera::HalfExtentsAt(float z) const {
    // In perspective the extent grows with depth: a 90 degree field of view at z = 10 gives 10 *
    // tan(45°) = 10.
    const float h = orthographic_ ? orthographicSize_ : z * std::tan(glm::radians(fieldOfView_) * 0.5f);
    return {h * aspect(), h};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 local = glm::vec3(glm::inverse(CameraToWorld()) * glm::vec4(world, 1.0f));
    const glm::vec2 half = HalfExtentsAt(local.z);
    // A point on the camera's own plane has no perspective image; it maps to the centre.
    const glm::vec2 ndc = (half.x != 0.0f && half.y != 0.0f) ? glm::vec2(local) / half : glm::vec2(0.0f);
    // Maps -1..1 to 0..size, so the centre of an 800 by 600 screen is (400, 300). The third result
    // is the depth in world units, which ScreenToWorldPoint expects back.
    const glm::vec2 px = (ndc + 1.0f) * 0.5f * glm::vec2(pixelWidth(), pixelHeight());
    return {px, local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 ndc = glm::vec2(screen) / glm::vec2(pixelWidth(), pixelHeight()) * 2.0f - 1.0f;
    const glm::vec3 local(ndc * HalfExtentsAt(screen.z), screen.z);
    return glm::vec3(CameraToWorld() * glm::vec4(local, 1.0f));
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec3 origin = ScreenToWorldPoint(glm::vec3(screen, near_));
    // Orthographic rays are all parallel; perspective rays spread from the camera's position
    // through the point on the near plane.
    return Ray(origin, orthographic_ ? transform().forward() : origin - transform().position());
}

}  // namespace engine
