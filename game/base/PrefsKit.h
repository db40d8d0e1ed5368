#pragma once
// Helpers for scene objects (null checks that see destroyed objects as missing,
// activation that reports whether it changed anything) and for lists in preferences.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
class Preferences;
}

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

    // Stores the numbers joined by "," under key; an empty list deletes the key.
    static void SetPrefsIntList(engine::Preferences& prefs, const std::string& key, const std::vector<int>& numbers);
    // The numbers stored under key; empty for a missing key or an empty text. Pieces
    // that are not whole numbers (a hand-edited file) are skipped.
    static std::vector<int> GetPrefsIntList(engine::Preferences& prefs, const std::string& key);
};

}  // namespace game
