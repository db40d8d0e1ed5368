#pragma once
// The panel of a round's target icons: it plays the round's entrance. The first round
// drops 480 units below its place growing to 1.2 times its size, bounces twice, rests and
// returns; a later round is raised by 480 and drops into its place with two bounces.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

namespace engine {
class RectTransform;
}

namespace game {

class TargetsManager : public engine::Component {
public:
    static constexpr float offsetY = 480.0f;
    using RoundDelegate = std::function<void()>;

    engine::Ref<engine::RectTransform> rectTransform;
    glm::vec2 startAnPoint{0.0f};
    std::optional<engine::Sequence> firstRoundSequence;
    std::optional<engine::Sequence> otherRoundSequence;

    void Init(int round);
    void AllTargetLoaded(int round);
    void FirstRound();
    void OtherRound();
    void AnimateSequence(engine::Sequence& sequence, float scale, float jumpPower1, float jumpPower2,
                         double jumpDuration, std::function<void()> action);

    void OnDestroy() override;

private:
    engine::RectTransform& Rect();
};

}  // namespace game
