#pragma once
// The first-level guide: four steps that teach the drag, one per press or release of a
// tray (OnGuide). It opens with a hand gliding from the first desk slot towards the
// board; the first press dims the board (BlackMask); the first release points the hand
// from the next desk tray to the cell beside the placed tray; the second press tints the
// placed tray's neighbours; the second release ends the guide for good (IsGuideFinish,
// saved) and closes it.
//
// Steps count events, not successes. When the first release placed nothing, step two
// finds no tray on the board: the hand stays hidden and nothing gets tinted. When desk
// slot 1 has no tray left, the hand starts from the first tray still waiting on the
// desk, and with none it stays hidden. Closing the guide early (the way home, the level's
// end, a restart) puts back everything it changed: the mask goes, the hand stops, the
// cells lose their tint. A guide opened over a level that has ended closes at once.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/ui/Dialog.h"
#include "game/ui/GuideDialogCtx.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class BlackMask;
class Desk;
class Grid;
class Tray;
class WorkBench;

class GuideDialog : public Dialog<GuideDialogCtx> {
public:
    static constexpr const char* kMaskAddress = "BlackMask";
    static constexpr double kPauseSeconds = 0.5;
    static constexpr double kMoveSeconds = 1.0;
    static constexpr double kTintSeconds = 0.5;
    static constexpr glm::vec4 kTint{0.911f, 0.835f, 0.685f, 1.0f};

    // Set with the template: the hand (under a rectangle covering the whole screen,
    // whose centre is the hand's origin) and its opacity group.
    engine::Ref<engine::RectTransform> handle;
    engine::Ref<engine::CanvasGroup> handleCanvasGroup;

    // Run time.
    engine::Sequence moveSequence;  // the hand's animation; inactive when none
    int index = 0;                  // the step, 1 to 5
    std::vector<engine::Ref<Grid>> gridMeshRenderers;  // the cells tinted in step 3
    std::vector<engine::Tween> tweeners;
    engine::Ref<BlackMask> backMask;

    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnGuide();
    // Step 0: the hand glides from the first desk slot to the screen's centre.
    void MoveGuide();
    // Step 1: the hand hides and the board is dimmed.
    void DragTrayGuide();
    // Step 2: the hand points from the next desk tray to a neighbour of the placed tray.
    void PlaceTrayGuide();
    // Points the hand at `point` (world), unless it already points somewhere.
    void DragMoveGuide(glm::vec3 point);
    // The hand's loop: a pause, then it moves to `target` (local) while fading out.
    void HandleMove(glm::vec2 target);

private:
    Desk* GetDesk() const;
    WorkBench* GetBench() const;
    // The tray the hand starts from in step 2: desk slot 1, else the first tray still
    // waiting on the desk; null when none waits.
    Tray* StartTray() const;
    // `world` in the hand's local units; nothing without a camera.
    std::optional<glm::vec2> ToLocal(glm::vec3 world) const;
    // Puts the hand over `world` and shows it; false (hand hidden) without a camera.
    bool ShowHandAt(glm::vec3 world);
    void HideHand();
    void TintCells();
    void FinishGuide();
    // Stops the hand, the tints and the mask, and gives the cells their own colour back.
    void PutBack();
    void Unsubscribe();

    bool subscribed_ = false;
};

}  // namespace game
