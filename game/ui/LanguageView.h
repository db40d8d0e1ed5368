#pragma once
// One row of the language list: the language's own name, a marker showing whether it
// is the current language, and a button that asks for a switch to it (a press on the
// current language does nothing).
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class AnimatedButton;

class LanguageView : public engine::Component {
public:
    // Set with the template.
    std::array<std::shared_ptr<const engine::Sprite>, 2> selectImg;  // [selected], [not selected]
    engine::Ref<engine::Image> Image;
    engine::Ref<AnimatedButton> selectBtn;
    engine::Ref<engine::Text> languageText;

    // Run time.
    bool isSelected = false;
    std::string language;
    std::function<void(const std::string&)> action;

    // A language missing from LanguageConst shows under the service's own name (logged).
    void Init(const std::string& lang, std::function<void(const std::string&)> onSelect);
    void Selected(const std::string& lang);
    // Drops the button subscription and destroys the row.
    void UnInit();
    void OnClickChangeBtn();
};

}  // namespace game
