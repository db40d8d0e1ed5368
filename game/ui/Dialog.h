#pragma once
// Dialogs: every page and pop-up of the game. Dialog<> is the base, a component on the
// dialog's root screen object (which carries a Canvas); Dialog<T> adds a typed context
// record T (derived from DialogContext). DialogUtil shows, queues and closes them.
//
// The virtual operations are the hooks a dialog overrides: Show fills the dialog from
// its context once it is queued and open; LoseFocus/RestoreFocus follow the top of the
// queue; OnHide/OnRestore deactivate and reactivate the screen object; Close runs the
// closing sequence (and, for Dialog<T>, then the context's onCloseAction). A dialog
// closes once: closing it again does nothing.
#include <memory>

#include "engine/core/Component.h"
#include "game/ui/DialogContext.h"
#include "game/ui/DialogShowOption.h"
#include "game/ui/DialogType.h"
#include "game/ui/UiEvent.h"

namespace engine {
class Camera;
}

namespace game {

template <class T = void>
class Dialog;

template <>
class Dialog<void> : public engine::Component {
public:
    // Raised at the start of every Close, with the closing dialog.
    static UiEvent<Dialog<void>*>& onDialogClosed();

    DialogShowOption showOption = DialogShowOption::kStack;

    virtual void ShowWithContext(std::shared_ptr<DialogContext> context);
    virtual void Show() {}
    // Whether the back key reaches this dialog, and whether it may then close.
    virtual bool HandleBackEvent() { return true; }
    virtual bool Closable() { return true; }
    virtual void LoseFocus() {}
    virtual void RestoreFocus() {}
    virtual void OnHide();
    virtual void OnRestore();
    virtual void Open();
    virtual void Close();

    // Gives the root canvas this camera when it has none yet.
    void Init(engine::Camera* camera);
    void OnReplace() { Close(); }

    // The dialog's exact class.
    DialogType type() const { return DialogType::FromTypeInfo(typeid(*this)); }
    bool closed() const { return closed_; }

protected:
    // True the first time only; Close overrides call it to stay idempotent.
    bool BeginClose();

private:
    bool closed_ = false;
};

template <class T>
class Dialog : public Dialog<void> {
public:
    std::shared_ptr<T> dialogContext;

    void ShowWithContext(std::shared_ptr<DialogContext> context) override {
        dialogContext = std::dynamic_pointer_cast<T>(std::move(context));
        Dialog<void>::ShowWithContext(nullptr);
    }
    void Close() override {
        if (closed()) return;
        Dialog<void>::Close();
        // Hold the context: the action may be the last owner's way out.
        if (std::shared_ptr<T> ctx = dialogContext; ctx && ctx->onCloseAction) ctx->onCloseAction();
    }
};

}  // namespace game
