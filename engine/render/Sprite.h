#pragma once
// A named picture: a rectangle of a shared texture, a pivot and an optional 9-slice
// border. Images on the interface and sprite renderers in the world draw sprites; the
// renderer reads texture(), uv() and border() and uploads the texture itself.
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace engine {

// A rectangle in texture pixels, origin bottom-left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Sprite {
public:
    // `rect` is clamped into the texture; an empty rect means the whole texture.
    // `pivot` is normalised within the rect ((0.5, 0.5) = centre). `border` is the 9-slice
    // inset in pixels as (left, bottom, right, top); all zero means a plain sprite.
    Sprite(std::string name, std::shared_ptr<Texture> texture, PixelRect rect = {},
           glm::vec2 pivot = {0.5f, 0.5f}, glm::vec4 border = glm::vec4(0.0f));

    // A sprite covering all of `texture`.
    static std::shared_ptr<Sprite> Whole(std::string name, std::shared_ptr<Texture> texture,
                                         glm::vec4 border = glm::vec4(0.0f));

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const PixelRect& rect() const { return rect_; }
    glm::vec2 size() const { return {static_cast<float>(rect_.width), static_cast<float>(rect_.height)}; }
    const glm::vec2& pivot() const { return pivot_; }
    const glm::vec4& border() const { return border_; }
    bool sliced() const { return border_ != glm::vec4(0.0f); }
    // (u0, v0, u1, v1) of the rect in the texture, v up.
    glm::vec4 uv() const;

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    PixelRect rect_;
    glm::vec2 pivot_;
    glm::vec4 border_;
};

}  // namespace engine
