#pragma once
// The pipeline the dialog framework starts with: dialogs are drawn by the camera that
// GetUICameraFunc returns, else by the first enabled camera on the "UI" layer; a
// dialog's screen is instantiated from the object template at "Dialog/" + its class's
// bare name; opening plays the root's IDialogOpenWidget, closing destroys the screen.
#include <functional>

#include "game/ui/IDialogPipeline.h"

namespace game {

class DefaultDialogPipeline : public IDialogPipeline {
public:
    std::function<engine::Camera*()> GetUICameraFunc;

    engine::Camera* GetRenderCamera() override;
    // A missing template or one without a dialog component logs why and yields null.
    Dialog<void>* LoadDialog(const DialogType& type) override;
    void OpenDialog(Dialog<void>& dialog) override;
    void CloseDialog(Dialog<void>& dialog) override;

    static engine::Camera* FindUICameraByLayer(const std::string& layerName);
};

}  // namespace game
