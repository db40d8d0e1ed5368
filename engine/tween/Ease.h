#pragma once
// Ease curves for tweens: map a tween's linear progress in [0, 1] to eased progress.
// Tweens default to Ease::OutQuad (kDefaultEase); sequences default to Ease::Linear
// over their whole timeline (the tweens inside keep their own eases).
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t (clamped to [0, 1]). The Back eases overshoot.
float EaseValue(Ease ease, float t);

// How a looping tween repeats: from the start, back and forth, or each loop continuing
// from where the previous one ended (adding the tween's change again).
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine
