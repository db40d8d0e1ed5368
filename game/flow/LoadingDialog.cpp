/*
 * Drives the loading bar with one tween that feeds SetValue and then runs the caller's action.
 */
#include "game/flow/LoadingDialog.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/base/TextFormat.h"

namespace game {

void LoadingDialog::Init(std::function<void()> action) {
    value_ = 0.0f;
    if (slider) slider->SetFillAmount(0.0f);
    if (progress) progress->SetText("");
    const float duration = engine::Random::Range(1.0f, 2.0f);
    // The action is moved into the completion callback, so it outlives this call; an empty one is
    // skipped.
    engine::tween::Float(*this, 0.0f, 1.0f, duration, [this](float x) { SetValue(x); })
        .OnComplete([action = std::move(action)] {
            if (action) action();
        });
}

void LoadingDialog::SetValue(float x) {
    value_ = x;
    if (slider) slider->SetFillAmount(x);
    // Truncation keeps 0.999 at "99%".
    if (progress) progress->SetText(TextFormat::Format("{0}%", static_cast<int>(x * 100.0f)));
}

}  // namespace game
