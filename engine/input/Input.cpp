/*
 * Forwards each static query to the current engine's InputSystem and stores nothing here, so
 * between two dispatches the answers stay the same for whichever component asks.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

glm::vec2 Input::pointerPosition() { return Engine::Get().input().pointerPosition(); }
bool Input::GetPointerDown() { return Engine::Get().input().pointerPressedThisFrame(); }
bool Input::GetPointer() { return Engine::Get().input().pointerHeld(); }
bool Input::GetPointerUp() { return Engine::Get().input().pointerReleasedThisFrame(); }
bool Input::GetKeyDown(Key key) { return Engine::Get().input().keyPressedThisFrame(key); }
float Input::scrollDelta() { return Engine::Get().input().scrollDelta(); }

}  // namespace engine
