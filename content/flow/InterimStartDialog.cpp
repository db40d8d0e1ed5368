/*
 * Provides a simple start page for the hall: a card with a title and a button. Build makes the
 * page when the template is instantiated and links the button to the StartDialog on the root; a
 * click then goes through InterimStartButton to that dialog.
 */
#include "content/flow/InterimStartDialog.h"

#include "content/flow/UiKit.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/StartDialog.h"

namespace game::content {

namespace {

// Presses on the start button reach the page.
class InterimStartButton : public engine::Component, public engine::IPointerClickHandler {
public:
    // Set by Build after the component is added. A click while it is empty, or after the dialog is
    // gone, does nothing.
    engine::Ref<StartDialog> dialog;
    void OnPointerClick(engine::PointerEventData&) override {
        if (dialog) dialog->OnStartBtnClick();
    }
};

engine::GameObject* Build(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("StartDialog", parent);
    root->AddComponent<engine::Canvas>();
    auto* dialog = root->AddComponent<StartDialog>();
    const glm::vec4 ink{0.36f, 0.22f, 0.16f, 1.0f};
    auto* card = Panel(root->transform(), "Card", {0.5f, 0.5f}, {860, 700}, {0, 120}, {1, 1, 1, 0.94f}, 48);
    auto* title = Label(card->transform(), "Critter Bench", 84, ink);
    title->rectTransform().Place({0.5f, 1.0f}, {800, 200}, {0, -150});
    auto* button = Panel(card->transform(), "StartBtn", {0.5f, 0.0f}, {520, 160}, {0, 170}, {1.0f, 0.62f, 0.3f, 1}, 80);
    Label(button->transform(), "Start", 64, {1, 1, 1, 1});
    // The handler sits on the button's own panel, the object that takes the click.
    button->gameObject().AddComponent<InterimStartButton>()->dialog = engine::Ref<StartDialog>(dialog);
    return root;
}

}  // namespace

void RegisterInterimStartDialog(engine::AssetRegistry& assets) { assets.RegisterTemplate("Dialog/StartDialog", Build); }

}  // namespace game::content
