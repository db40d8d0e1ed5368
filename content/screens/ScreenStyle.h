#pragma once
// The look of the game's screens in one place: the warm palette, the procedurally drawn
// icons (coins, stamina heart, props, lock, gear, home, the switch and round-node
// pictures) and the small builders the screen templates are made of (rounded panels,
// labels fixed to a term or filled by code, icon images, buttons). Layouts use the
// 1080 x 1920 portrait reference of the canvases.
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {
class AnimatedButton;
}

namespace game::content::style {

// Palette.
inline constexpr glm::vec4 kBackdrop{0.99f, 0.93f, 0.84f, 1.0f};
inline constexpr glm::vec4 kCard{1.0f, 0.98f, 0.94f, 1.0f};
inline constexpr glm::vec4 kCardEdge{0.91f, 0.78f, 0.62f, 1.0f};
inline constexpr glm::vec4 kShade{0.16f, 0.09f, 0.05f, 0.55f};
inline constexpr glm::vec4 kInk{0.36f, 0.22f, 0.16f, 1.0f};
inline constexpr glm::vec4 kInkSoft{0.58f, 0.44f, 0.36f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kAccent{1.0f, 0.60f, 0.28f, 1.0f};   // main actions
inline constexpr glm::vec4 kGreen{0.42f, 0.76f, 0.44f, 1.0f};   // go on / on
inline constexpr glm::vec4 kBlue{0.38f, 0.64f, 0.90f, 1.0f};    // secondary actions
inline constexpr glm::vec4 kRed{0.90f, 0.38f, 0.34f, 1.0f};     // leave / defeat
inline constexpr glm::vec4 kGold{1.0f, 0.80f, 0.26f, 1.0f};
inline constexpr glm::vec4 kTrack{0.86f, 0.80f, 0.72f, 1.0f};   // off switches, empty bars
inline constexpr glm::vec4 kChip{0.97f, 0.88f, 0.76f, 1.0f};    // counters on the top bars

enum class Icon { Coin, Heart, Hammer, Rocket, Refresh, Lock, Gear, Home, Close, Plus, Minus, Check, Star, Arrow };

// A white-and-tinted picture of the icon, 128 x 128, drawn once and shared.
std::shared_ptr<const engine::Sprite> IconSprite(Icon icon);
// A round-node picture of the battle screen's progress: 0 to come, 1 current, 2 done.
std::shared_ptr<const engine::Sprite> NodeSprite(int state);
// The switch track: on (green) or off (grey), a rounded bar.
std::shared_ptr<const engine::Sprite> SwitchTrackSprite(bool on);
// The title banner of the level end: green for a victory, red for a defeat.
std::shared_ptr<const engine::Sprite> BannerSprite(bool win);
// The marker of a language row: a ticked disc when selected, an empty ring otherwise.
std::shared_ptr<const engine::Sprite> MarkerSprite(bool selected);
// The round white plate a target icon stands on.
std::shared_ptr<const engine::Sprite> DiscSprite();
// A target kind's icon (the animal table's IconId, the kind's number): the animal's face
// drawn in its model's colour with its model's telling shape (ears, beak, trunk, key
// bit); for 101, 102 and 103 the box, grass and lock box a round can ask for.
std::shared_ptr<const engine::Sprite> KindIconSprite(int iconId);
// The kind's colour, the same as its model's (figures and obstacles alike).
glm::vec4 KindColor(int drinkType);

// A rounded panel of one colour, placed by anchor, size and position.
engine::Image* Panel(engine::Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 at,
                     glm::vec4 color, float radius);
// A label filling its parent (or placed when size is given) with a fixed text.
engine::Text* Label(engine::Transform& parent, std::string_view text, int fontSize, glm::vec4 color,
                    glm::vec2 size = {0, 0}, glm::vec2 at = {0, 0}, glm::vec2 anchor = {0.5f, 0.5f});
// A label that shows a term of the localisation table and follows language switches.
engine::Text* TermLabel(engine::Transform& parent, std::string_view term, int fontSize, glm::vec4 color,
                        glm::vec2 size = {0, 0}, glm::vec2 at = {0, 0}, glm::vec2 anchor = {0.5f, 0.5f});
// An icon picture of the given size.
engine::Image* IconImage(engine::Transform& parent, Icon icon, float size, glm::vec2 at,
                         glm::vec2 anchor = {0.5f, 0.5f}, glm::vec4 tint = kWhite);
// A rounded button with a soft shadow; its label or icon goes under the returned button.
AnimatedButton* Button(engine::Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 at,
                       glm::vec4 color, float radius);
// The darkened screen behind a pop-up and the pop-up's card with its title strip.
engine::Image* Shade(engine::Transform& parent);
engine::Image* Card(engine::Transform& parent, glm::vec2 size, glm::vec2 at = {0, 0});

// A template's part as the weak handle a dialog's field holds.
template <class T>
engine::Ref<T> R(T* p) {
    return engine::Ref<T>(p);
}

}  // namespace game::content::style
