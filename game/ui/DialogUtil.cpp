/*
 * Keeps the shown dialogs in a queue and moves focus and visibility as they come and go. Showing
 * runs from DoLoadDialog, which gets the screen from the pipeline, through DoAddAction, which
 * deals with the old top, to AppendToDialogQueue, which puts the new dialog last. Closing starts
 * in Dialog::Close and comes back here to CloseDialog. The methods share one State, so
 * SetActiveScene has to run before a scene's first dialog, or that dialog goes under the container
 * of the previous name.
 */
#include "game/ui/DialogUtil.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/ui/DefaultDialogPipeline.h"
#include "game/ui/ScreenKit.h"

namespace game {

namespace {

// Queue and container entries are Refs and can turn null when their object is destroyed elsewhere,
// so code that reads them tests them first.
struct State {
    std::vector<engine::Ref<Dialog<>>> queue;
    std::map<std::string, engine::Ref<engine::GameObject>> containers;
    std::shared_ptr<IDialogPipeline> pipeline = std::make_shared<DefaultDialogPipeline>();
    std::string activeScene;
    UiEvent<Dialog<>*, bool> stackOperation;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

std::vector<engine::Ref<Dialog<>>>& DialogUtil::queue() { return S().queue; }

void DialogUtil::Startup(std::shared_ptr<IDialogPipeline> pipeline) {
    S().pipeline = pipeline ? std::move(pipeline) : std::make_shared<DefaultDialogPipeline>();
}

IDialogPipeline& DialogUtil::pipeline() { return *S().pipeline; }
void DialogUtil::SetActiveScene(std::string scene) { S().activeScene = std::move(scene); }
const std::string& DialogUtil::activeScene() { return S().activeScene; }
// Forgets the queued dialogs without closing them; containers, pipeline and listeners stay.
void DialogUtil::OnInitialize() { S().queue.clear(); }

void DialogUtil::LogNotFound(const DialogType& type, bool withPrefix) {
    if (withPrefix) engine::log::Error("[DialogUtil] no find dialog => {}", type.fullName);
    else engine::log::Error("no find dialog => {}", type.fullName);
}

Dialog<>* DialogUtil::DoLoadDialog(const DialogType& type, DialogShowOption option) {
    Dialog<>* dialog = pipeline().LoadDialog(type);
    if (!engine::IsValid(dialog)) {
        LogNotFound(type, false);
        return nullptr;
    }
    if (auto* canvas = dialog->GetComponent<engine::Canvas>())
        canvas->SetMatchWidthOrHeight(ScreenKit::CalcScreenMatchType() == ScreenMatchType::Height ? 1.0f : 0.0f);
    dialog->Init(pipeline().GetRenderCamera());
    dialog->showOption = option;
    // Queuing, and with it Open, happens before ShowDialog hands over the context, so an opening
    // effect runs on a dialog that Show has not filled yet.
    DoAddAction(dialog, option);
    return dialog;
}

void DialogUtil::DoAddAction(Dialog<>* wantShowDialog, DialogShowOption option) {
    if (option == DialogShowOption::ignoreQueue || !wantShowDialog) return;
    Dialog<>* top = GetTopMostDialog();
    if (top && top->showOption != DialogShowOption::ignoreQueue) {
        top->LoseFocus();
        switch (option) {
            case DialogShowOption::kStack: top->OnHide(); break;
            case DialogShowOption::kToast: break;
            default: top->Close(); break;
        }
    }
    // The old top is dealt with before this point, because afterwards GetTopMostDialog would
    // return the new dialog.
    AppendToDialogQueue(*wantShowDialog);
    wantShowDialog->RestoreFocus();
    S().stackOperation.Raise(wantShowDialog, true);
}

// Puts the dialog on top of the queue. One that is already queued is moved and reactivated instead
// of opened again: appending A to [A, B, C] gives [B, C, A].
void DialogUtil::AppendToDialogQueue(Dialog<>& newDialog) {
    const int index = FindIndex([&](Dialog<>& d) { return &d == &newDialog; });
    if (index < 0) {
        queue().emplace_back(&newDialog);
        newDialog.Open();
    } else {
        queue().erase(queue().begin() + index);
        queue().emplace_back(&newDialog);
        newDialog.OnRestore();
    }
    engine::Ref<engine::GameObject>& container = S().containers[S().activeScene];
    // True for a scene name not seen before, whose map entry was just made empty, and also when
    // the earlier container has been destroyed.
    if (!container) {
        auto* go = engine::GameObject::Create("DialogContainer(" + S().activeScene + ")");
        engine::Engine::Get().scenes().DontDestroyOnLoad(go);
        container = go;
    }
    newDialog.transform().SetParent(&container->transform(), false);
}

Dialog<>* DialogUtil::GetTopMostDialog() { return queue().empty() ? nullptr : queue().back().Get(); }

int DialogUtil::FindIndex(const Handler& handler) {
    auto& q = queue();
    for (int i = static_cast<int>(q.size()) - 1; i >= 0; --i) {
        if (static_cast<size_t>(i) >= q.size()) continue;  // a handler closed entries above
        Dialog<>* d = q[static_cast<size_t>(i)].Get();
        if (!d) {
            // Walking down, an erase shifts only entries already passed, so the index returned at
            // the end is still right.
            q.erase(q.begin() + i);
            continue;
        }
        if (handler(*d)) return i;
    }
    return -1;
}

// Compares the exact class, so a dialog of a derived class does not count. Dead entries are
// skipped but, unlike in FindIndex, stay in the queue.
bool DialogUtil::IsDialogShowing(const DialogType& type) {
    for (const auto& entry : queue())
        if (Dialog<>* d = entry.Get(); d && std::type_index(typeid(*d)) == type.id) return true;
    return false;
}

// The dialog leaves the queue first so that the one beneath becomes the top: closing B in [A, B]
// leaves [A], and A is shown and focused. Listeners are told before the pipeline disposes of the
// dialog, while their pointer still refers to it.
void DialogUtil::CloseDialog(Dialog<>& dialog) {
    auto& q = queue();
    for (auto it = q.begin(); it != q.end(); ++it)
        if (it->Get() == &dialog) {
            q.erase(it);
            break;
        }
    // Runs whichever dialog was closed, so a top that was never hidden also gets OnRestore and
    // RestoreFocus.
    PopTopDialog();
    S().stackOperation.Raise(&dialog, false);
    pipeline().CloseDialog(dialog);
}

void DialogUtil::CloseDialog(const DialogType& type) {
    if (queue().empty()) return;
    const int index = FindIndex([&](Dialog<>& d) { return std::type_index(typeid(d)) == type.id; });
    // Goes through the dialog's own Close, not straight to the overload above, so that the closed
    // flag, the closing event and the context's action take part.
    if (index >= 0) queue()[static_cast<size_t>(index)]->Close();
}

void DialogUtil::PopTopDialog() {
    if (Dialog<>* top = GetTopMostDialog()) {
        top->OnRestore();
        top->RestoreFocus();
    }
}

engine::GameObject* DialogUtil::FindContainer(const std::string& scene) {
    auto it = S().containers.find(scene);
    return it == S().containers.end() ? nullptr : it->second.Get();
}

void DialogUtil::HidePrevious() {
    if (auto* c = FindContainer(S().activeScene)) c->SetActive(false);
}

// Undoes HidePrevious for the active scene. With no container the first step does nothing, but the
// top dialog is still restored and focused.
void DialogUtil::ShowPreviousDialog() {
    if (auto* c = FindContainer(S().activeScene)) c->SetActive(true);
    PopTopDialog();
}

bool DialogUtil::ProcessEscapeRequest() {
    if (queue().empty()) return false;
    if (Dialog<>* top = GetTopMostDialog(); top && top->HandleBackEvent() && top->Closable()) top->Close();
    return true;
}

// Closes from the top down through each dialog's own Close, so a lower dialog is restored for a
// moment before its turn comes. The containers go last, as the queued dialogs live under them.
void DialogUtil::CloseAll() {
    for (int i = static_cast<int>(queue().size()) - 1; i >= 0; --i) {
        if (static_cast<size_t>(i) >= queue().size()) continue;  // a close action closed more
        if (Dialog<>* d = queue()[static_cast<size_t>(i)].Get()) d->Close();
    }
    ClearContainers();
}

void DialogUtil::ClearContainers() {
    for (auto& [scene, container] : S().containers)
        if (container) engine::Destroy(container.Get());
    S().containers.clear();
}

// Unlike CloseAll, drops the queue without calling Close on the dialogs. The pipeline and the
// stack listeners are kept.
void DialogUtil::Destroy() {
    S().queue.clear();
    ClearContainers();
    S().activeScene.clear();
}

void DialogUtil::RegisterEventDialogStackOperation(StackListener listener) { S().stackOperation.Add(std::move(listener)); }
void DialogUtil::UnregisterEventDialogStackOperation(const StackListener& listener) { S().stackOperation.Remove(listener); }

}  // namespace game
