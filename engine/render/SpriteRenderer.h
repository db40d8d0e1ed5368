#pragma once
// A flat picture in the world (a lock over a box, a marker over a cell): a quad of
// `size` world units in the object's XY plane, or turned to face the camera, showing a
// sprite tinted by a colour, or just the colour without a sprite. Drawn after the
// opaque meshes, blended, lower sortingOrder first.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {}

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& c) { color_ = c; }
    const glm::vec2& size() const { return size_; }
    void SetSize(const glm::vec2& s) { size_ = s; }
    // Point of the quad at the object's position, (0,0) bottom-left to (1,1) top-right.
    const glm::vec2& pivot() const { return pivot_; }
    void SetPivot(const glm::vec2& p) { pivot_ = p; }
    bool faceCamera() const { return faceCamera_; }
    void SetFaceCamera(bool on) { faceCamera_ = on; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    std::shared_ptr<Sprite> sprite_;
    glm::vec4 color_{1.0f};
    glm::vec2 size_{1.0f};
    glm::vec2 pivot_{0.5f};
    bool faceCamera_ = false;
    int sortingOrder_ = 0;
};

}  // namespace engine
