#pragma once
// Writes RGBA8 pixels (rows from the top) as a PNG file, through a temporary file and
// a rename, so a failed write never leaves half a picture behind.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::gl {

// False with the reason in `error`.
bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height, std::string* error);

}  // namespace engine::gl
