#include "tools/soak/TrayPointer.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/board/BoardSceneKit.h"
#include "game/board/DoubleTrayBottom.h"
#include "game/board/Tray.h"
#include "game/ui/AnimatedButton.h"

namespace game::tools {
namespace {

constexpr int kDragSteps = 4;
constexpr int kAimCorrections = 4;

glm::vec2 ScreenOf(const glm::vec3& world) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0.0f);
}

}  // namespace

void TrayPointer::Tap(const AnimatedButton& button) {
    const auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const glm::vec2 at = rect->screenRect().center();
    engine_.input().PushPointerDown(at);
    frames_(1);
    engine_.input().PushPointerUp(at);
    frames_(1);
}

void TrayPointer::Drag(const Tray& tray, const glm::vec3& landing) {
    // A pair moves on its carrier; each half keeps its place on it.
    const engine::Transform* parent = tray.transform().parent();
    const bool onCarrier = parent && parent->gameObject().GetComponent<DoubleTrayBottom>();
    const glm::vec3 mover = onCarrier ? parent->position() : tray.transform().position();
    glm::vec3 offset = tray.transform().position() - mover;
    offset.y = 0.0f;
    const glm::vec2 to = AimFor(landing, offset);
    const glm::vec2 from = ScreenOf(mover);
    engine_.input().PushPointerDown(from);
    frames_(1);
    for (int step = 1; step <= kDragSteps; ++step) {
        engine_.input().PushPointerMove(from + (to - from) * (static_cast<float>(step) / kDragSteps));
        frames_(1);
    }
    frames_(1);  // the tray looks for its cell from where it now floats
    engine_.input().PushPointerUp(to);
    frames_(1);
}

glm::vec2 TrayPointer::AimFor(const glm::vec3& landing, const glm::vec3& offset) {
    // The lifted tray stands kSelectOffset beyond the point where the pointer's ray meets
    // the drag surface and looks straight down for its cell. The screen point whose ray
    // meets the surface where it should is found by a few corrections of a first guess.
    glm::vec3 ground = landing - offset - glm::vec3(0.0f, 0.0f, Tray::kSelectOffset.z);
    const glm::vec3 wanted = ground;
    glm::vec2 to = ScreenOf(ground);
    for (int i = 0; i < kAimCorrections; ++i) {
        const auto hit = BoardSceneKit::DragSurfaceHit(to);
        if (!hit) break;
        glm::vec3 miss = wanted - hit->point;
        miss.y = 0.0f;
        if (glm::length(miss) < 0.01f) break;
        ground += miss;
        to = ScreenOf(ground);
    }
    return to;
}

}  // namespace game::tools
