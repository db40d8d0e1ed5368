/*
 * Compiles one shader source pair repeatedly with different defines and stores each program at the
 * slot IndexOf gives. The same function must be used to look a variant up, and at() dereferences
 * the slot unchecked, so Build has to succeed first.
 */
#include "engine/gl/LitPrograms.h"

#include "engine/gl/Shaders.h"

namespace engine::gl {

// Unlit variants take 0 and 1, lit ones 2 to 9: lit, textured and shadowed without vertex lighting
// is 2 + 1 + 2 = 5.
int LitPrograms::IndexOf(bool unlit, bool textured, bool shadowed, bool vertexLit) {
    // Unlit ignores the light, and so the shadow too.
    return unlit ? (textured ? 1 : 0) : 2 + (textured ? 1 : 0) + (shadowed ? 2 : 0) + (vertexLit ? 4 : 0);
}

bool LitPrograms::Build(const GlFunctions& gl, bool gles, std::string* error) {
    for (bool unlit : {true, false})
        for (bool textured : {false, true})
            for (bool shadowed : {false, true})
                for (bool vertexLit : {false, true}) {
                    // These combinations would land on the slots of the plain unlit variants.
                    if (unlit && (shadowed || vertexLit)) continue;
                    std::string defines;
                    if (unlit) defines += "#define UNLIT\n";
                    if (textured) defines += "#define TEXTURED\n";
                    if (shadowed) defines += "#define SHADOWED\n";
                    if (vertexLit) defines += "#define VERTEX_LIT\n";
                    auto program = std::make_unique<ShaderProgram>(gl, gles);
                    if (!program->Build(shaders::kLitVertex, shaders::kLitFragment, error, defines)) return false;
                    programs_[size_t(IndexOf(unlit, textured, shadowed, vertexLit))] = std::move(program);
                }
    return true;
}

}  // namespace engine::gl
