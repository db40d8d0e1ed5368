/*
 * Stores an image as packed RGBA bytes and changes it pixel by pixel, by filling, or by replacing
 * the whole buffer. The buffer length must stay width * height * 4, since the pixel methods check
 * coordinates against the size and then index directly. Each edit made here also raises the
 * version.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// Rounds to the nearest step: 0.5 gives 127.5, which becomes 128.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void CheckSize(int width, int height, const std::vector<uint8_t>& rgba) {
    // The factors are widened before multiplying, so a large size cannot overflow int.
    if (width < 1 || height < 1 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw std::invalid_argument("texture pixels do not match the size " + std::to_string(width) + "x" +
                                    std::to_string(height));
}
}  // namespace

Rgba8 Rgba8::FromColor(const glm::vec4& c) { return {Channel(c.x), Channel(c.y), Channel(c.z), Channel(c.w)}; }

Texture::Texture(std::string name, int width, int height, Rgba8 fill)
    : name_(std::move(name)), width_(std::max(1, width)), height_(std::max(1, height)) {
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    Fill(fill);
    // Fill has just raised the version to 2; a new texture must start at 1.
    version_ = 1;
}

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)) {
    CheckSize(width_, height_, pixels_);
}

Rgba8 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Texture::SetPixel(int x, int y, Rgba8 p) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[i] = p.r;
    pixels_[i + 1] = p.g;
    pixels_[i + 2] = p.b;
    pixels_[i + 3] = p.a;
    ++version_;
}

void Texture::Fill(Rgba8 p) {
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = p.r;
        pixels_[i + 1] = p.g;
        pixels_[i + 2] = p.b;
        pixels_[i + 3] = p.a;
    }
    ++version_;
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    // Checked before any member changes, so a throw leaves the old image whole.
    CheckSize(width, height, rgba);
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    ++version_;
}

}  // namespace engine
