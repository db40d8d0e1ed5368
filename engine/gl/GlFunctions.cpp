#include "engine/gl/GlFunctions.h"

#include <SDL.h>

namespace engine::gl {

bool GlFunctions::Load(std::string* missing) {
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

}  // namespace engine::gl
