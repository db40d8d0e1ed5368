#pragma once
// The lit mesh shader compiled once per combination a material can ask for: unlit or
// lit, with or without a texture, and (lit) with or without the shadow-map lookup, lit
// per pixel or per vertex. A
// software rasteriser pays for both sides of a branch on every pixel, so each program
// holds only the work its meshes need.
#include <array>
#include <memory>
#include <string>

#include "engine/gl/ShaderProgram.h"

namespace engine::gl {

class LitPrograms {
public:
    static constexpr int kCount = 10;

    // Builds every variant; false with the driver's log in `error`.
    bool Build(const GlFunctions& gl, bool gles, std::string* error);

    // 0..kCount-1, the index of the variant for this combination.
    static int IndexOf(bool unlit, bool textured, bool shadowed, bool vertexLit);
    ShaderProgram& at(int index) { return *programs_[size_t(index)]; }

private:
    std::array<std::unique_ptr<ShaderProgram>, kCount> programs_;
};

}  // namespace engine::gl
