#pragma once
// A text label that carries its own term keys and fills itself from one of them with
// positional values (the battle screen's "Level {0}"). With _useLocalize it keeps a
// Localize component, pointed at the term and values last used, so the text follows
// language switches.
#include <string>
#include <vector>

#include "engine/ui/Text.h"

namespace engine {
class Localize;
class Localization;
}  // namespace engine

namespace game {

class LocalizedLabel : public engine::Text {
public:
    bool _useLocalize = true;
    std::vector<std::string> keys;
    engine::Localize* localize = nullptr;

    std::vector<std::string> keyEnum() const;

    // The label's text = keys[id] formatted with args (std::out_of_range beyond the list,
    // before anything changes).
    void SetLocalizationById(size_t id, const std::vector<std::string>& args);
    void SetLocalization(const std::vector<std::string>& args) { SetLocalizationById(0, args); }
    template <class... V>
    void SetLocalization(const V&... values) {
        SetLocalizationById(0, {ToText(values)...});
    }

    // Editing tools: attach (or find) the Localize component, or remove it.
    void OpenLocalize();
    void RemoverLocalize();

    static std::vector<std::string> GetItemNames(const engine::Localization& data);

    void Awake() override;

private:
    static std::string ToText(const std::string& s) { return s; }
    static std::string ToText(const char* s) { return s; }
    template <class N>
    static std::string ToText(const N& n) {
        return std::to_string(n);
    }
};

}  // namespace game
