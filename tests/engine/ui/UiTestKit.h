#pragma once
// Builds small interface trees for the tests: a root canvas on a 1080 x 1920 screen (one
// canvas unit = one pixel) and coloured images placed by anchor, size and position.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

inline engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
    auto* go = engine::GameObject::Create(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetSortOrder(sortOrder);
    return canvas;
}

inline engine::Image* MakeImage(engine::Transform& parent, const std::string& name, glm::vec2 size,
                                glm::vec2 position = glm::vec2(0.0f)) {
    auto* go = engine::GameObject::Create(name, &parent);
    auto* image = go->AddComponent<engine::Image>();
    image->rectTransform().Place(glm::vec2(0.5f), size, position);
    return image;
}

// A fresh engine on a 1080 x 1920 screen.
struct UiFixture {
    UiFixture() { engine::Screen::SetSize(1080, 1920); }
    engine::Engine engine;
    engine::EventSystem& events() { return engine.ui().events(); }
    // Screen point of an element's centre.
    static glm::vec2 Centre(engine::Component& c) {
        return c.GetComponent<engine::RectTransform>()->screenRect().center();
    }
};

}  // namespace uitest
