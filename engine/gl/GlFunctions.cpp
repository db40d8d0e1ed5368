/*
 * Fills the function table by looking up each listed name in turn, stopping at the first one not
 * found, and sets up textures through the loaded table.
 */
#include "engine/gl/GlFunctions.h"

#include <SDL.h>

namespace engine::gl {

bool GlFunctions::Load(std::string* missing) {
// For Clear this looks up "glClear"; the return leaves Load itself, so entries after a missing one
// are not looked up.
#define CB_GL_LOAD(type, name)                                                     \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));              \
    if (!name) {                                                                   \
        *missing = "gl" #name;                                                     \
        return false;                                                              \
    }
    CB_GL_FUNCTIONS(CB_GL_LOAD)
#undef CB_GL_LOAD
    return true;
}

GLuint CreateLinearClampTexture(const GlFunctions& gl) {
    GLuint name = 0;
    gl.GenTextures(1, &name);
    gl.BindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter reads mipmaps, and a texture with only its base level would
    // then be incomplete.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

}  // namespace engine::gl
