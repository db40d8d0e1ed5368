/*
 * Lets the dialog framework be tested without assets. Recording dialogs write their hooks into one
 * shared journal, while FakePipeline builds dialogs from registered makers, numbers them and notes
 * which ones it opens and closes. Tests compare both records with the order they expect.
 */
#pragma once
// A fake dialog pipeline and recording dialogs for the framework's tests.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/ui/DialogUtil.h"

namespace dialogtest {

// One list for the whole process, so entries carry over between tests unless it is cleared.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// A dialog that writes its hooks into the journal as "<object>.<hook>".
template <class Base>
class Recording : public Base {
public:
    bool closable = true;
    void Show() override { Note("Show"); }
    void LoseFocus() override { Note("LoseFocus"); }
    void RestoreFocus() override { Note("RestoreFocus"); }
    // The note is written before the base runs, so hooks that the base sets off come later in the
    // journal.
    void OnHide() override {
        Note("OnHide");
        Base::OnHide();
    }
    void OnRestore() override {
        Note("OnRestore");
        Base::OnRestore();
    }
    void Open() override {
        Note("Open");
        Base::Open();
    }
    bool Closable() override { return closable; }
    void Note(const std::string& what) { Journal().push_back(this->gameObject().name() + "." + what); }
};

struct PlainCtx : game::DialogContext {
    int value = 0;
};

class DialogA : public Recording<game::Dialog<PlainCtx>> {};
class DialogB : public Recording<game::Dialog<>> {};
class DialogZ : public Recording<game::Dialog<>> {};
// A type of its own, which tells a lookup by exact class from one that accepts subclasses.
class DialogBChild : public DialogB {};
class Missing : public game::Dialog<> {};

class FakePipeline : public game::IDialogPipeline {
public:
    std::map<std::type_index, std::function<game::Dialog<>*(engine::GameObject&)>> makers;
    std::vector<std::string> opened, closed;
    int loads = 0;

    template <class T>
    void Provide() {
        makers[typeid(T)] = [](engine::GameObject& go) -> game::Dialog<>* { return go.AddComponent<T>(); };
    }

    engine::Camera* GetRenderCamera() override { return nullptr; }
    game::Dialog<>* LoadDialog(const game::DialogType& type) override {
        auto it = makers.find(type.id);
        if (it == makers.end()) return nullptr;
        // The number is shared by the types and grows only when a maker was found: A, then B,
        // gives DialogA1 and DialogB2.
        auto* go = engine::GameObject::Create(type.name + std::to_string(++loads));
        go->AddComponent<engine::Canvas>();
        return it->second(*go);
    }
    void OpenDialog(game::Dialog<>& d) override { opened.push_back(d.gameObject().name()); }
    void CloseDialog(game::Dialog<>& d) override {
        // The name is noted first, while the object is still alive.
        closed.push_back(d.gameObject().name());
        engine::Destroy(&d.gameObject());
    }
};

}  // namespace dialogtest
