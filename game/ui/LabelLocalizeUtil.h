#pragma once
// Fills an ordinary label through its LocalizedText companion.
#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class LocalizedText;

class LabelLocalizeUtil {
public:
    // The LocalizedText used by the last call.
    static LocalizedText* localizeText;

    // Throws std::invalid_argument when the label has no LocalizedText, and
    // std::out_of_range for an index beyond its keys; the label is unchanged then.
    static void SetLocalizeTextById(engine::Text& label, size_t id, const std::vector<std::string>& values);
    static void SetLocalizeText(engine::Text& label, const std::vector<std::string>& values) {
        SetLocalizeTextById(label, 0, values);
    }
};

}  // namespace game
