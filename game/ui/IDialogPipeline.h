#pragma once
// The pluggable back end of the dialog framework: where a dialog's screen comes from,
// which camera draws dialogs, and what happens when one opens and when one closes.
#include "game/ui/DialogType.h"

namespace engine {
class Camera;
}

namespace game {

template <class T>
class Dialog;

class IDialogPipeline {
public:
    virtual ~IDialogPipeline() = default;
    // The camera that draws dialogs; null when there is none.
    virtual engine::Camera* GetRenderCamera() = 0;
    // A new screen object for the dialog class, returning its dialog component, or null.
    virtual Dialog<void>* LoadDialog(const DialogType& type) = 0;
    // The dialog entered the queue for the first time.
    virtual void OpenDialog(Dialog<void>& dialog) = 0;
    // The last step of closing: dispose of the dialog.
    virtual void CloseDialog(Dialog<void>& dialog) = 0;
};

}  // namespace game
