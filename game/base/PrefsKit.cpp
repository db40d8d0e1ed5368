/*
 * Guards scene and interface calls against missing or destroyed objects, and stores integer lists
 * as text in preferences. The helpers that take pointers test them with IsValid and change nothing
 * when that fails, while those taking references expect a live object. The two list methods are a
 * pair and must agree on the comma as separator.
 */
#include "game/base/PrefsKit.h"

#include <charconv>
#include <string_view>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace game {

void PrefsKit::Normalize(engine::Transform& trans) {
    trans.SetLocalPosition(glm::vec3(0.0f));
    // This constructor takes w first, so the value is the identity rotation.
    trans.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    trans.SetLocalScale(glm::vec3(1.0f));
}

bool PrefsKit::SetActiveVirtual(engine::GameObject* obj, bool isActive) {
    if (!engine::IsValid(obj) || obj->activeSelf() == isActive) return false;
    obj->SetActive(isActive);
    return true;
}

void PrefsKit::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (!engine::IsValid(graphic)) return;
    glm::vec4 c = graphic->color();
    c.w = alpha;
    graphic->SetColor(c);
}

void PrefsKit::SetAlpha(engine::SpriteRenderer* sprite, float alpha) {
    if (!engine::IsValid(sprite)) return;
    glm::vec4 c = sprite->color();
    c.w = alpha;
    sprite->SetColor(c);
}

void PrefsKit::SetCanvasGroupActive(engine::CanvasGroup& canvasGroup, bool active, bool blocksRaycasts) {
    canvasGroup.SetAlpha(active ? 1.0f : 0.0f);
    canvasGroup.SetBlocksRaycasts(active && blocksRaycasts);
}

bool PrefsKit::IsCanvasGroupActive(const engine::CanvasGroup& canvasGroup) {
    // The tolerance absorbs rounding, yet a group in mid-fade counts as inactive: 0.995 passes,
    // 0.98 does not.
    return std::fabs(canvasGroup.alpha() - 1.0f) <= 0.01f;
}

bool PrefsKit::SafeValue(engine::Text* label, const std::string& value) {
    if (!engine::IsValid(label)) return false;
    label->SetText(value);
    return true;
}

bool PrefsKit::IsPointerOverElement() {
    // Get() is reached just when an engine exists; without one the answer is false.
    if (!engine::Engine::Exists()) return false;
    engine::Engine& e = engine::Engine::Get();
    return e.ui().events().IsPointerOverInterface(e.input().pointerPosition());
}

void PrefsKit::SetPrefsIntList(engine::Preferences& prefs, const std::string& key, const std::vector<int>& numbers) {
    if (numbers.empty()) {
        // Deleting agrees with the reader, which gives an empty list for a missing key.
        prefs.DeleteKey(key);
        return;
    }
    std::string text;
    // The comma goes before each number but the first, so 3, 1, 2 becomes "3,1,2" with nothing
    // trailing.
    for (size_t i = 0; i < numbers.size(); ++i) text += (i ? "," : "") + std::to_string(numbers[i]);
    prefs.SetString(key, text);
}

std::vector<int> PrefsKit::GetPrefsIntList(engine::Preferences& prefs, const std::string& key) {
    std::vector<int> numbers;
    const std::string text = prefs.GetString(key, "");
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        int value = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops at the first character it cannot use, so end must reach the end of the
        // piece: "4,12a,,7" gives 4 and 7. A number too large for int is dropped through ec.
        if (!piece.empty() && ec == std::errc() && end == piece.data() + piece.size()) numbers.push_back(value);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return numbers;
}

}  // namespace game
