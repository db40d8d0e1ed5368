/*
 * Makes a child object under the given parent, adds one image or text component to it, sets its
 * look and returns the component so the caller can go on changing it.
 */
#include "content/flow/UiKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game::content {

engine::Image* Panel(engine::Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 at,
                     glm::vec4 color, float radius) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    auto* image = go->AddComponent<engine::Image>();
    image->rectTransform().Place(anchor, size, at);
    image->SetColor(color);
    image->SetCornerRadius(radius);
    return image;
}

engine::Text* Label(engine::Transform& parent, const char* text, int size, glm::vec4 color) {
    engine::GameObject* go = engine::GameObject::Create("Label", &parent);
    auto* label = go->AddComponent<engine::Text>();
    // The label fills its parent's rectangle, so the parent's size and the centred alignment
    // decide where the text appears.
    label->rectTransform().Stretch(0.0f);
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

}  // namespace game::content
