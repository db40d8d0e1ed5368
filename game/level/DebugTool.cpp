/*
 * Start builds a canvas with one text under this object, and Update rewrites that text from the
 * engine's frame time. The label reference is the switch between them: outside dev mode it stays
 * empty and Update returns at once.
 */
#include "game/level/DebugTool.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

std::string DebugTool::FpsText(float frameSeconds, int targetFrameRate) {
    // A frame of 0.04 s reads 25.0; the test keeps a zero duration from dividing.
    const float fps = frameSeconds > 0.0f ? 1.0f / frameSeconds : 0.0f;
    return fmt::format("FPS: {:.1f}  Target FPS: {}", fps, targetFrameRate);
}

void DebugTool::Start() {
    if (!engine::Engine::Get().devMode()) return;
    const int width = engine::Screen::width(), height = engine::Screen::height();
    engine::GameObject* overlay = engine::GameObject::Create("DebugOverlay", &transform());
    auto* canvas = overlay->AddComponent<engine::Canvas>();
    // Canvas units are the screen's pixels here.
    canvas->SetReferenceResolution({static_cast<float>(width), static_cast<float>(height)});
    canvas->SetSortOrder(1000);
    overlay->AddComponent<engine::RectTransform>();
    engine::GameObject* text = engine::GameObject::Create("Fps", &overlay->transform());
    auto* rect = text->AddComponent<engine::RectTransform>();
    // Anchor and pivot share the top left corner, so a negative y moves the text down. On a width
    // of 1080 it starts at 270 and is 810 wide, reaching the right edge.
    rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetAnchoredPosition({static_cast<float>(width / 4), -50.0f});
    rect->SetSizeDelta({static_cast<float>(width) * 0.75f, static_cast<float>(height / 10)});
    auto* label = text->AddComponent<engine::Text>();
    // Multiplied first, as 2 / 100 alone would be 0 in integers: a height of 1920 gives 38.
    label->SetFontSize(height * 2 / 100);
    label->SetAlignment(engine::TextAnchor::UpperLeft);
    label->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    label_ = label;
}

void DebugTool::Update() {
    if (!label_) return;
    const engine::Engine& e = engine::Engine::Get();
    label_->SetText(FpsText(e.unscaledDeltaTime(), e.targetFrameRate()));
}

}  // namespace game
