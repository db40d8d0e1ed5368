/*
 * Derives a component's effective state from its own switch and its owner, and keeps OnEnable and
 * OnDisable calls paired.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
    return IsAlive() && enabled_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!IsAlive() || !owner_->activeInHierarchy() || !awoken_) return;
    if (on && !enabledNotified_) {
        // Set before the hook, so a SetEnabled(false) inside OnEnable already sees it and runs
        // OnDisable.
        enabledNotified_ = true;
        OnEnable();
    } else if (!on && enabledNotified_) {
        enabledNotified_ = false;
        OnDisable();
    }
}

}  // namespace engine
