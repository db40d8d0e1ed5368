/*
 * Finds the camera for dialogs, builds their screen objects and disposes of them. DialogUtil calls
 * LoadDialog first, then GetRenderCamera for the new canvas; OpenDialog follows when the dialog is
 * first queued, and CloseDialog ends its life. Nothing is kept between calls except the optional
 * camera function.
 */
#include "game/ui/DefaultDialogPipeline.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "game/ui/Dialog.h"
#include "game/ui/IDialogOpenWidget.h"

namespace game {

engine::Camera* DefaultDialogPipeline::GetRenderCamera() {
    // An installed function decides alone: if it returns null, the layer search is not tried.
    return GetUICameraFunc ? GetUICameraFunc() : FindUICameraByLayer("UI");
}

engine::Camera* DefaultDialogPipeline::FindUICameraByLayer(const std::string& layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    for (engine::Camera* c : engine::Camera::allCameras())
        if (c->gameObject().layer() == layer) return c;
    return nullptr;
}

Dialog<void>* DefaultDialogPipeline::LoadDialog(const DialogType& type) {
    const std::string address = "Dialog/" + type.name;
    auto tpl = engine::Engine::Get().assets().Load<engine::ObjectTemplate>(address);
    if (!tpl) {
        engine::log::Error("dialog template '{}' is not registered", address);
        return nullptr;
    }
    engine::GameObject* root = tpl->Instantiate();
    if (!root) return nullptr;
    auto* dialog = root->GetComponent<Dialog<void>>();
    if (!dialog) {
        engine::log::Error("dialog template '{}' has no dialog on its root", address);
        // The instance already exists, so it is destroyed here; the null dialog then falls through
        // to the return.
        engine::Destroy(root);
    }
    return dialog;
}

void DefaultDialogPipeline::OpenDialog(Dialog<void>& dialog) {
    // Only the first live widget in component order is played; without one the dialog opens with
    // no effect.
    for (const auto& c : dialog.gameObject().components())
        if (auto* widget = dynamic_cast<IDialogOpenWidget*>(c.get()); widget && c->IsAlive()) {
            widget->Show();
            return;
        }
}

void DefaultDialogPipeline::CloseDialog(Dialog<void>& dialog) { engine::Destroy(&dialog.gameObject()); }

}  // namespace game
