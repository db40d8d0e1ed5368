/*
 * Loops the hand's rise and fade until CloseAnim stops it.
 */
#include "game/board/HandleView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/assets/InstInstance.h"

namespace game {

void HandleView::PlayAnim() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    // An earlier loop may have been stopped halfway, so the rise starts again from zero.
    rect->SetAnchoredPosition({0.0f, 0.0f});
    sequence.Kill();
    sequence = engine::tween::MakeSequence();
    sequence.Append(engine::tween::AnchorPosY(*rect, kRise, duration));
    // Join runs the fade alongside the rise; without a canvas group the hand only moves.
    if (canvasGroup) sequence.Join(engine::tween::Fade(*canvasGroup, 1.0f, duration));
    sequence.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(*this);
    sequence.Play();
}

void HandleView::CloseAnim() {
    // The loop has no end of its own and would otherwise go on moving the pooled object.
    sequence.Kill();
    InstInstance::Recycle(&gameObject());
}

}  // namespace game
