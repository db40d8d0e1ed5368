/*
 * Compiles a vertex and a fragment shader from shared defines, links them, and then sets uniforms
 * by name through a cache of locations. Build must succeed before Use, and Use must come before
 * Set, because the uniform calls act on the program currently in use.
 */
#include "engine/gl/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

ShaderProgram::~ShaderProgram() {
    if (program_) gl_.DeleteProgram(program_);
}

GLuint ShaderProgram::Compile(GLenum type, const char* source, const std::string& defines, std::string* error) {
    const char* prefix = gles_ ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    // The order matters: GLSL wants the version line ahead of everything else, and the defines
    // must come before the source that tests them. ES also needs a float precision, as its
    // fragment shaders have no default one.
    const char* parts[3] = {prefix, defines.c_str(), source};
    const GLuint shader = gl_.CreateShader(type);
    gl_.ShaderSource(shader, 3, parts, nullptr);
    gl_.CompileShader(shader);
    GLint ok = 0;
    gl_.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The driver's log is cut to fit the buffer, terminator included.
        char log[2048] = {};
        gl_.GetShaderInfoLog(shader, sizeof log, nullptr, log);
        *error = std::string(type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log;
        gl_.DeleteShader(shader);
        return 0;
    }
    return shader;
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource, std::string* error,
                          const std::string& defines) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, defines, error);
    if (!vs) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, defines, error);
    if (!fs) {
        gl_.DeleteShader(vs);
        return false;
    }
    program_ = gl_.CreateProgram();
    gl_.AttachShader(program_, vs);
    gl_.AttachShader(program_, fs);
    gl_.LinkProgram(program_);
    // The shaders are only marked for deletion while attached, and go away with the program. This
    // holds whether or not the link succeeded.
    gl_.DeleteShader(vs);
    gl_.DeleteShader(fs);
    GLint ok = 0;
    gl_.GetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        gl_.GetProgramInfoLog(program_, sizeof log, nullptr, log);
        *error = std::string("link: ") + log;
        // The failed program stays in program_ for the destructor to delete.
        return false;
    }
    return true;
}

void ShaderProgram::Use() const { gl_.UseProgram(program_); }

GLint ShaderProgram::Location(const char* name) {
    auto it = locations_.find(name);
    // A name the program lacks is cached too, as -1, which GL's uniform calls silently ignore. A
    // caller can therefore set a uniform that a variant's defines have compiled out.
    if (it == locations_.end()) it = locations_.emplace(name, gl_.GetUniformLocation(program_, name)).first;
    return it->second;
}

void ShaderProgram::Set(const char* name, int v) { gl_.Uniform1i(Location(name), v); }
void ShaderProgram::Set(const char* name, float v) { gl_.Uniform1f(Location(name), v); }
void ShaderProgram::Set(const char* name, const glm::vec2& v) { gl_.Uniform2f(Location(name), v.x, v.y); }
void ShaderProgram::Set(const char* name, const glm::vec3& v) { gl_.Uniform3f(Location(name), v.x, v.y, v.z); }
void ShaderProgram::Set(const char* name, const glm::vec4& v) { gl_.Uniform4f(Location(name), v.x, v.y, v.z, v.w); }
void ShaderProgram::Set(const char* name, const glm::mat3& m) {
    // No transpose is needed, since glm stores matrices by column as GL expects.
    gl_.UniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}
void ShaderProgram::Set(const char* name, const glm::mat4& m) {
    gl_.UniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine::gl
