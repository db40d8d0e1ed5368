#pragma once
// The short celebrations of a level, each closing itself when its animation ends:
//  - Eliminate: "+1" with the animal's icon rises from a cleared tray, while a smoke
//    trail in the animal's colour flies to that animal's target icon (the battle
//    screen answers OnSmokeFly with the point);
//  - OpenBox: a smoke trail arcs from a cleared key group to the lock box it opens;
//  - RoundFinish: a rotating glow when a round is finished.
// Opened as toasts; several can be showing at once.
#include <functional>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/ui/Dialog.h"
#include "game/ui/WinTipDialogCtx.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class WinTipDialog : public Dialog<WinTipDialogCtx> {
public:
    // The payload of OnSmokeFly: flies the dialog's smoke to `point`, then runs `action`.
    using SmokeFlyAction = std::function<void(glm::vec3 point, std::function<void()> action)>;
    // A point that means "nowhere": no smoke flies.
    static constexpr glm::vec3 kNoPoint{-9999.0f, -9999.0f, -9999.0f};
    static constexpr double kRiseSeconds = 0.7;
    static constexpr float kRiseHeight = 300.0f;
    static constexpr double kSmokeSeconds = 0.7;

    // Set with the template.
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Image> tipImage;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Image> softWhite;
    glm::vec3 screenPoint{0.0f};

    void Show() override;
    void EliminateTip();
    void RoundFinish();
    void LockBoxSmokeEffect(glm::vec3 point, std::function<void()> action);
    void SmokeEffect(glm::vec3 point, std::function<void()> action);
    void SmokeInit(glm::vec3 point, std::function<void()> action,
                   std::function<void(engine::Transform&)> moveCallback);

private:
    engine::Task<void> SpawnSmoke(glm::vec3 point, std::function<void()> action,
                                  std::function<void(engine::Transform&)> moveCallback);
    glm::vec4 KindColor() const;
};

}  // namespace game
