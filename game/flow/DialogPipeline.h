#pragma once
// The game's back end of the dialog framework: dialogs are drawn by the scene's UI
// camera (CameraManager), and their screens come from the templates at "Dialog/" +
// the dialog class's name, open with their opening effect and are destroyed on close
// (as the framework's default pipeline does).
#include "game/ui/DefaultDialogPipeline.h"

namespace game {

class DialogPipeline final : public DefaultDialogPipeline {
public:
    // The CameraManager's UI camera; null while the scene has none.
    engine::Camera* GetRenderCamera() override;
};

}  // namespace game
