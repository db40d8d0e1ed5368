/*
 * Shows one text banner at a time. ShowTip sets the text, fits the padding to its line count and
 * hands over to DescAnim, which plays the banner in, holds it and fades it out. The sequence in
 * progress is kept in tweener, so a new tip replaces the one on screen.
 */
#include "game/battle_screens/TipManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTweens.h"

namespace game {

void TipManager::ShowTip(const std::string& tipStr, double duration) {
    // An empty text is ignored and leaves a running tip as it is.
    if (tipStr.empty() || !tipCanvasGroup) return;
    engine::GameObject& banner = tipCanvasGroup->gameObject();
    banner.SetActive(true);
    if (textDescrip) textDescrip->SetText(tipStr);
    // The layout runs first so that lineCount below is read from the new text as laid out.
    engine::Engine::Get().ui().UpdateLayout();
    if (verticalLayoutGroup) {
        const bool severalLines = textDescrip && textDescrip->lineCount() > 1;
        const float margin = severalLines ? kPaddingSeveralLines : kPaddingOneLine;
        verticalLayoutGroup->padding.z = margin;  // top
        verticalLayoutGroup->padding.w = margin;  // bottom
        verticalLayoutGroup->Apply();
    }
    // The callback runs seconds later, so it holds a Ref and checks it in case the banner is gone
    // by then.
    engine::Ref<engine::GameObject> shown = &banner;
    DescAnim(duration, [shown] {
        if (shown) shown->SetActive(false);
    });
}

void TipManager::DescAnim(double duration, std::function<void()> completeAction) {
    // The old sequence must stop first, or its closing callback would hide the banner under the
    // new tip.
    tweener.Kill();
    if (!tipCanvasGroup) return;
    engine::CanvasGroup& group = *tipCanvasGroup;
    engine::Transform& banner = group.transform();
    // The layout pass places interface elements from their anchored positions.
    engine::RectTransform* rect = group.gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    group.SetAlpha(0.3f);
    rect->SetAnchoredPosition({0.0f, -30.0f});
    banner.SetLocalScale(glm::vec3(0.2f));
    // The joined tweens start with the first fade, and the longest takes 1.2 seconds. A duration
    // of 2 thus gives 1.2 in, 2 held and 1 out, 4.2 seconds in all; zero or less holds for
    // kDefaultHoldSeconds instead.
    tweener = engine::tween::MakeSequence();
    tweener.Append(engine::tween::Fade(group, 1.0f, 0.04))
        .Join(engine::tween::Scale(banner, 1.0f, 0.12))
        .Join(engine::tween::AnchorPosY(*rect, 20.0f, 1.2))
        .AppendInterval(duration > 0.0 ? duration : kDefaultHoldSeconds)
        .Append(engine::tween::Fade(group, 0.0f, 1.0).SetEase(engine::Ease::InCubic))
        .AppendCallback([action = std::move(completeAction)] {
            if (action) action();
        })
        .SetTarget(group)
        .SetUpdate(true);
}

}  // namespace game
