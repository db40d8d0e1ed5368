#pragma once
// One compiled and linked GLSL program. Sources are written once, in the common subset
// of GLSL 3.30 core and GLSL ES 3.00; the version line (and, on GLES, the default
// precision) is prepended for the context at hand.
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/gl/GlFunctions.h"

namespace engine::gl {

class ShaderProgram {
public:
    ShaderProgram(const GlFunctions& gl, bool gles) : gl_(gl), gles_(gles) {}
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; false with the driver's log in `error`. `defines` (lines of
    // "#define NAME") follow the version line in both stages, so one source can give
    // several programs.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string* error, const std::string& defines = {});
    void Use() const;

    void Set(const char* name, int v);
    void Set(const char* name, float v);
    void Set(const char* name, const glm::vec2& v);
    void Set(const char* name, const glm::vec3& v);
    void Set(const char* name, const glm::vec4& v);
    void Set(const char* name, const glm::mat3& m);
    void Set(const char* name, const glm::mat4& m);

private:
    GLint Location(const char* name);
    GLuint Compile(GLenum type, const char* source, const std::string& defines, std::string* error);

    const GlFunctions& gl_;
    bool gles_;
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::gl
