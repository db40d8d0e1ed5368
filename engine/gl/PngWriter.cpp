/*
 * Encodes into a temporary file beside the target and renames it over the target once the encoder
 * reports success, so an earlier picture stays in place until then. Failures remove the temporary
 * file.
 */
#include "engine/gl/PngWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine::gl {

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height, std::string* error) {
    // The buffer must match the size exactly at four bytes a pixel: 2 by 3 needs 24. Widening
    // before multiplying keeps large sizes from overflowing int.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
        *error = "no picture to write";
        return false;
    }
    const std::string temp = path + ".tmp";
    if (!stbi_write_png(temp.c_str(), width, height, 4, rgba.data(), width * 4)) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        std::remove(temp.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        *error = "cannot write " + path + ": " + ec.message();
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine::gl
