#pragma once
// A companion of an ordinary text label that carries the label's term keys (index 0 is
// the default term) and formats one of them with positional values. The label's
// Localize component is pointed at the term used, with its values, so a language switch
// keeps showing the same text in the new language.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Localize;
class Localization;
}  // namespace engine

namespace game {

class LocalizedText : public engine::Component {
public:
    engine::Localize* localize = nullptr;
    std::vector<std::string> keys;
    std::vector<std::string> keyEnum;  // every term the service knows (for editing)

    void Init();
    // The formatted text of keys[id] (std::out_of_range beyond the list). A term or
    // value failure logs "<key>: <reason>" and gives the empty string.
    std::string SetText(size_t id, const std::vector<std::string>& args);
    // After the keys were edited: the per-label term becomes keys[0], or "none".
    void OnValidate();

    static std::vector<std::string> GetItemNames(const engine::Localization& data);

    void Awake() override;
};

}  // namespace game
