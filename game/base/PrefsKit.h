#pragma once
// Helpers for scene objects (null checks that see destroyed objects as missing,
// activation that reports whether it changed anything) and for lists in preferences.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Preferences;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class PrefsKit {
public:
    template <class T>
    static T* GetOrAddComponent(engine::GameObject& obj) {
        if (T* c = obj.GetComponent<T>()) return c;
        return obj.AddComponent<T>();
    }

    // Local position zero, rotation identity, scale one.
    static void Normalize(engine::Transform& trans);

    // False when the object is missing (or destroyed) or already in that state;
    // otherwise sets it and returns true.
    static bool SetActiveVirtual(engine::GameObject* obj, bool isActive);

    // True for a missing or destroyed object.
    static bool IsNull(const engine::Object* obj) { return !engine::IsValid(obj); }

    // Keeps the colour and replaces its alpha; nothing for a missing target.
    static void SetAlpha(engine::Graphic* graphic, float alpha);
    static void SetAlpha(engine::SpriteRenderer* sprite, float alpha);

    // Shown (alpha 1) or hidden (alpha 0); blocks the pointer only when shown and asked to.
    static void SetCanvasGroupActive(engine::CanvasGroup& canvasGroup, bool active, bool blocksRaycasts);
    static bool IsCanvasGroupActive(const engine::CanvasGroup& canvasGroup);

    // Sets the label's text when the label exists; returns whether it did.
    static bool SafeValue(engine::Text* label, const std::string& value);

    // Whether the pointer is over an interface element of the current engine.
    static bool IsPointerOverElement();

    // Stores the numbers joined by "," under key; an empty list deletes the key.
    static void SetPrefsIntList(engine::Preferences& prefs, const std::string& key, const std::vector<int>& numbers);
    // The numbers stored under key; empty for a missing key or an empty text. Pieces
    // that are not whole numbers (a hand-edited file) are skipped.
    static std::vector<int> GetPrefsIntList(engine::Preferences& prefs, const std::string& key);
};

}  // namespace game
