#include "game/base/PrefsKit.h"

namespace game {

void PrefsKit::Normalize(engine::Transform& trans) {
    trans.SetLocalPosition(glm::vec3(0.0f));
    trans.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    trans.SetLocalScale(glm::vec3(1.0f));
}

bool PrefsKit::SetActiveVirtual(engine::GameObject* obj, bool isActive) {
    if (!engine::IsValid(obj) || obj->activeSelf() == isActive) return false;
    obj->SetActive(isActive);
    return true;
}

}  // namespace game
