#pragma once
// A CPU-side RGBA8 image. Textures are shared (std::shared_ptr) between the sprites cut
// from them; the renderer uploads a texture to the GPU and uploads it again whenever its
// version() has moved since the last upload, so every pixel edit goes through a call
// that bumps the version.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

// One pixel, 8 bits per channel, straight (not premultiplied) alpha.
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
    static Rgba8 FromColor(const glm::vec4& c);  // channels in [0, 1], clamped
};

class Texture {
public:
    // A width x height texture filled with `fill`. Sizes below 1 become 1.
    Texture(std::string name, int width, int height, Rgba8 fill = {});
    // Takes rows of RGBA8 pixels, bottom row first; throws std::invalid_argument when the
    // buffer is not width * height * 4 bytes.
    Texture(std::string name, int width, int height, std::vector<uint8_t> rgba);

    static std::shared_ptr<Texture> Solid(std::string name, int width, int height, Rgba8 fill) {
        return std::make_shared<Texture>(std::move(name), width, height, fill);
    }

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Rows bottom first (y up, as screen coordinates), 4 bytes a pixel.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Counts edits; starts at 1 so a renderer holding 0 knows it has never uploaded.
    uint64_t version() const { return version_; }

    Rgba8 GetPixel(int x, int y) const;  // out-of-range reads give a transparent pixel
    void SetPixel(int x, int y, Rgba8 p);  // out-of-range writes are ignored
    void Fill(Rgba8 p);
    // Replaces every pixel and possibly the size; same buffer rule as the constructor.
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);
    // For callers that write pixels() in bulk through MutablePixels(): bump the version after.
    std::vector<uint8_t>& MutablePixels() { return pixels_; }
    void MarkChanged() { ++version_; }

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

}  // namespace engine
