#pragma once
// The question shown over the battle screen by its home button: leave the level (which
// costs one stamina and goes back to the hall) or stay (the music starts again).
#include "engine/core/Ref.h"
#include "game/ui/Dialog.h"
#include "game/ui/ExitGameDialogCtx.h"

namespace game {

class AnimatedButton;

class ExitGameDialog : public Dialog<ExitGameDialogCtx> {
public:
    // Set with the template.
    engine::Ref<AnimatedButton> exitBtn;
    engine::Ref<AnimatedButton> closeBtn;

    void Show() override;
    void Close() override;

    // Reports the quit, takes one stamina and raises OnBackHome; the battle scene then
    // closes every dialog, this one included, and loads the hall.
    void OnClickExitBtn();
    void OnClickCloseBtn();
};

}  // namespace game
