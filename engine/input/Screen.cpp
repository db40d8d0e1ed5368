/*
 * Reads and writes the size kept by the current engine's InputSystem; the safe area derives from
 * it, so 540 x 960 gives (0, 0, 540, 960).
 */
#include "engine/input/Screen.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

int Screen::width() { return Engine::Get().input().screenSize().x; }
int Screen::height() { return Engine::Get().input().screenSize().y; }
void Screen::SetSize(int width, int height) { Engine::Get().input().SetScreenSize({width, height}); }
glm::vec4 Screen::safeArea() { return {0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height())}; }

}  // namespace engine
