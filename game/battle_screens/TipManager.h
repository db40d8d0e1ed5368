#pragma once
// The scene's text banner for short messages ("Insufficient Coins!"): it pops up,
// rises a little, stays readable for a while and fades out. One banner serves every
// message; a new message while one is showing restarts the animation with the new
// text. It runs on unscaled time, so it plays also while the game is paused.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/base/Singleton.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace game {

class TipManager : public SceneSingleton<TipManager> {
public:
    static constexpr double kDefaultHoldSeconds = 0.5;
    static constexpr float kPaddingOneLine = 14.0f;
    static constexpr float kPaddingSeveralLines = 6.0f;

    // Set with the template.
    engine::Ref<engine::Text> textDescrip;
    engine::Ref<engine::RectTransform> layoutRect;
    engine::Ref<engine::VerticalLayoutGroup> verticalLayoutGroup;
    engine::Ref<engine::CanvasGroup> tipCanvasGroup;
    engine::Sequence tweener;

    // Shows `tipStr` for `duration` seconds after its entrance (0.5 s when not positive);
    // an empty text shows nothing.
    void ShowTip(const std::string& tipStr, double duration);
    void DescAnim(double duration, std::function<void()> completeAction);
};

}  // namespace game
