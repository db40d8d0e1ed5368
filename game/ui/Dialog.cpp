/*
 * Supplies the default behaviour of dialogs, most of which hands over to DialogUtil. Close marks
 * the dialog closed before it raises the event, so a listener that calls Close again changes
 * nothing. DialogUtil then takes the dialog out of the queue and has the pipeline dispose of it.
 */
#include "game/ui/Dialog.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/ui/DialogUtil.h"

namespace game {

UiEvent<Dialog<void>*>& Dialog<void>::onDialogClosed() {
    static UiEvent<Dialog<void>*> event;
    return event;
}

// The base ignores the context; Dialog<T> has stored it by then and passes null.
void Dialog<void>::ShowWithContext(std::shared_ptr<DialogContext>) { Show(); }

void Dialog<void>::OnHide() { gameObject().SetActive(false); }
void Dialog<void>::OnRestore() { gameObject().SetActive(true); }
void Dialog<void>::Open() { DialogUtil::pipeline().OpenDialog(*this); }

bool Dialog<void>::BeginClose() {
    if (closed_) return false;
    closed_ = true;
    return true;
}

void Dialog<void>::Close() {
    if (!BeginClose()) return;
    onDialogClosed().Raise(this);
    DialogUtil::CloseDialog(*this);
}

void Dialog<void>::Init(engine::Camera* camera) {
    auto* canvas = GetComponent<engine::Canvas>();
    if (!canvas || canvas->worldCamera() || !camera) return;
    canvas->SetRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
}

}  // namespace game
