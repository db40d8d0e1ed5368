/*
 * Fixes a sprite's rectangle, pivot and border at construction and turns the rectangle into
 * texture coordinates on request. The constructor forces the rectangle inside the texture, then
 * limits the border by the clamped size. uv() divides that stored rectangle by the texture's size
 * at the time of the call.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, PixelRect rect, glm::vec2 pivot, glm::vec4 border)
    : name_(std::move(name)), texture_(std::move(texture)), pivot_(pivot) {
    if (!texture_) throw std::invalid_argument("sprite '" + name_ + "' has no texture");
    const int tw = texture_->width(), th = texture_->height();
    if (rect.width <= 0 || rect.height <= 0) rect = {0, 0, tw, th};
    // The origin is clamped first because the size limits depend on it: in a 64-pixel-wide
    // texture, x 60 with width 10 becomes width 4.
    rect.x = std::clamp(rect.x, 0, tw - 1);
    rect.y = std::clamp(rect.y, 0, th - 1);
    rect.width = std::clamp(rect.width, 1, tw - rect.x);
    rect.height = std::clamp(rect.height, 1, th - rect.y);
    rect_ = rect;
    // A border wider than half the rect would make the middle slice negative.
    const float hw = rect_.width * 0.5f, hh = rect_.height * 0.5f;
    border_ = {std::clamp(border.x, 0.0f, hw), std::clamp(border.y, 0.0f, hh), std::clamp(border.z, 0.0f, hw),
               std::clamp(border.w, 0.0f, hh)};
}

std::shared_ptr<Sprite> Sprite::Whole(std::string name, std::shared_ptr<Texture> texture, glm::vec4 border) {
    return std::make_shared<Sprite>(std::move(name), std::move(texture), PixelRect{}, glm::vec2(0.5f), border);
}

glm::vec4 Sprite::uv() const {
    const float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
    // In a 64-pixel-wide texture, x 16 and width 32 give u from 0.25 to 0.75.
    return {rect_.x / tw, rect_.y / th, (rect_.x + rect_.width) / tw, (rect_.y + rect_.height) / th};
}

}  // namespace engine
