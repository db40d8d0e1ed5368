#pragma once
// The launch scene's loading bar (a plain component, not a dialog of the framework):
// the bar fills from 0 to 1 over 1 to 2 seconds with the percentage beside it, then
// the given action runs.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class LoadingDialog : public engine::Component {
public:
    engine::Ref<engine::Image> slider;  // a filled bar; its fill amount is the value (maximum 1)
    engine::Ref<engine::Text> progress;

    void Init(std::function<void()> action);
    // Shows value x: the bar at x, the label "{0}%" with x * 100 truncated.
    void SetValue(float x);
    float value() const { return value_; }

private:
    float value_ = 0.0f;
};

}  // namespace game
