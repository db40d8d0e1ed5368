#pragma once
// The dialog framework's state and operations (all static, main thread only): the dialog
// queue (last entry = topmost), one container object per scene under which queued
// dialogs live, the installed pipeline and the active scene's name.
//
// ShowDialog<T> loads a dialog through the pipeline, matches its canvas to the screen,
// gives it the pipeline's camera, and queues it by the show option: kStack hides the old
// top, kReplaceCurrent closes it, kToast leaves it visible, ignoreQueue leaves the queue
// alone. Closing a dialog takes it out of the queue and restores the dialog beneath.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/Dialog.h"
#include "game/ui/IDialogPipeline.h"
#include "game/ui/UiEvent.h"

namespace engine {
class GameObject;
}

namespace game {

class DialogUtil {
public:
    using Handler = std::function<bool(Dialog<>&)>;
    using StackListener = CallBack<Dialog<>*, bool>;

    // Installs a pipeline; null puts back a new default pipeline.
    static void Startup(std::shared_ptr<IDialogPipeline> pipeline);
    static IDialogPipeline& pipeline();
    static void SetActiveScene(std::string scene);
    static const std::string& activeScene();
    static void OnInitialize();

    // Loads, queues and shows a dialog of class T with a context; null when it could
    // not be loaded (logged).
    template <class T>
    static T* ShowDialog(std::shared_ptr<DialogContext> context, DialogShowOption option);
    template <class T>
    static Dialog<>* ShowDialog(DialogShowOption option) {
        return ShowDialog<T>(nullptr, option);
    }

    static Dialog<>* DoLoadDialog(const DialogType& type, DialogShowOption option);
    static void DoAddAction(Dialog<>* wantShowDialog, DialogShowOption option);
    static void AppendToDialogQueue(Dialog<>& newDialog);

    static Dialog<>* GetTopMostDialog();
    // Index of the topmost entry the handler accepts, searching down; destroyed entries
    // met on the way are dropped. -1 when none.
    static int FindIndex(const Handler& handler);
    template <class T>
    static bool IsDialogShowing() {
        return IsDialogShowing(DialogType::Of<T>());
    }
    static bool IsDialogShowing(const DialogType& type);
    static bool HasVisibleDialog() { return !queue().empty(); }
    static const std::vector<engine::Ref<Dialog<>>>& dialogQueue() { return queue(); }

    static void OpenDialog(Dialog<>& dialog) { pipeline().OpenDialog(dialog); }
    // The closing sequence run by Dialog::Close.
    static void CloseDialog(Dialog<>& dialog);
    template <class T>
    static void CloseDialog() {
        CloseDialog(DialogType::Of<T>());
    }
    static void CloseDialog(const DialogType& type);
    static void PopTopDialog();
    static void HidePrevious();
    static void ShowPreviousDialog();
    // The back key: false with an empty queue; otherwise closes the top dialog if it
    // handles the back event and is closable, and answers true either way.
    static bool ProcessEscapeRequest();
    static void CloseAll();
    static void ClearContainers();
    static void Destroy();
    // The container of a scene, or null when none was made.
    static engine::GameObject* FindContainer(const std::string& scene);

    static void RegisterEventDialogStackOperation(StackListener listener);
    static void UnregisterEventDialogStackOperation(const StackListener& listener);

private:
    static std::vector<engine::Ref<Dialog<>>>& queue();
    static void LogNotFound(const DialogType& type, bool withPrefix);
};

template <class T>
T* DialogUtil::ShowDialog(std::shared_ptr<DialogContext> context, DialogShowOption option) {
    const DialogType type = DialogType::Of<T>();
    Dialog<>* loaded = DoLoadDialog(type, option);
    T* dialog = dynamic_cast<T*>(loaded);
    if (!dialog) {
        LogNotFound(type, true);
        return nullptr;
    }
    dialog->ShowWithContext(std::move(context));
    return dialog;
}

}  // namespace game
