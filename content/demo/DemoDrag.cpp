/*
 * Carries an object with the pointer: a press stores its height and raises it, holding moves it to
 * where the pointer's ray meets that raised plane, and a release restores the stored height.
 */
#include "content/demo/DemoDrag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game::content {

namespace {
constexpr float kLift = 0.6f;
}

void DemoDrag::OnPointerPressed() {
    restHeight_ = transform().position().y;
    glm::vec3 p = transform().position();
    p.y = restHeight_ + kLift;
    transform().SetPosition(p);
    engine::log::Info("demo: pressed {}", gameObject().name());
}

void DemoDrag::OnPointerHeld() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::pointerPosition());
    const float height = restHeight_ + kLift;
    // A ray almost level with the plane would make the division below blow up, so the object stays
    // put.
    if (std::abs(ray.direction.y) < 1e-4f) return;
    const float t = (height - ray.origin.y) / ray.direction.y;
    // The plane lies behind the ray here, so there is no point to follow.
    if (t <= 0.0f) return;
    transform().SetPosition(ray.GetPoint(t));
}

void DemoDrag::OnPointerReleased() {
    glm::vec3 p = transform().position();
    p.y = restHeight_;
    transform().SetPosition(p);
    engine::log::Info("demo: released {} at {:.2f} {:.2f}", gameObject().name(), p.x, p.z);
}

}  // namespace game::content
