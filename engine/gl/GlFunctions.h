/*
 * Keeps one list of GL functions as a macro and expands it wherever something must be done for
 * each of them: here to declare a pointer member per function, and in Load to look each one up by
 * name. GlRenderer::Init calls Load before it builds shaders, caches or batches, because all of
 * those call GL through the same table. The GL context must already be current at that point, and
 * calls made later act on whichever context is current then. The table holds only pointers, while
 * bindings, enables and other GL state live in the context.
 */
#pragma once
// The OpenGL entry points the renderer uses, loaded at run time through
// SDL_GL_GetProcAddress (no loader library). Every one of them exists with the same
// meaning in desktop GL 3.3 core and OpenGL ES 3.0, so one renderer serves both.
#include <string>

#include <GL/glcorearb.h>

namespace engine::gl {

// The list takes the name of another macro, X, and applies it to a pair: the pointer type from
// glcorearb.h and the function's name without its "gl" prefix. X(PFNGLCLEARPROC, Clear) thus
// becomes the member Clear in GlFunctions and the lookup of "glClear" in Load. To use a further GL
// function, add one entry here and both places follow. Every entry is required: if the driver has
// no such function, Load returns false and GlRenderer::Init fails with that name in its error.
// Each line but the last must end in a backslash, and a // comment inside the list would swallow
// the entries after it.
#define CB_GL_FUNCTIONS(X)                                                                                           \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                                                         \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                                                           \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                                                               \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                                                               \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                                                     \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                                                             \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                                                     \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                                                                 \
    X(PFNGLBUFFERDATAPROC, BufferData)                                                                               \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                                                       \
    X(PFNGLCLIENTWAITSYNCPROC, ClientWaitSync)                                                                       \
    X(PFNGLCLEARPROC, Clear)                                                                                         \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                                                               \
    X(PFNGLCLEARDEPTHFPROC, ClearDepthf)                                                                             \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                                                         \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                                                         \
    X(PFNGLCREATESHADERPROC, CreateShader)                                                                           \
    X(PFNGLCULLFACEPROC, CullFace)                                                                                   \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                                                         \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                                                               \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                                                         \
    X(PFNGLDELETESHADERPROC, DeleteShader)                                                                           \
    X(PFNGLDELETESYNCPROC, DeleteSync)                                                                               \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                                                       \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                                               \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                                                                 \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                                                                 \
    X(PFNGLDISABLEPROC, Disable)                                                                                     \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                                                                               \
    X(PFNGLDRAWBUFFERSPROC, DrawBuffers)                                                                             \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                                                                           \
    X(PFNGLENABLEPROC, Enable)                                                                                       \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                                                     \
    X(PFNGLFENCESYNCPROC, FenceSync)                                                                                 \
    X(PFNGLFINISHPROC, Finish)                                                                                       \
    X(PFNGLFRONTFACEPROC, FrontFace)                                                                                 \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                                                           \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                                                               \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                                                     \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                                                             \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                                                     \
    X(PFNGLGETERRORPROC, GetError)                                                                                   \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                                                                             \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                                                 \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                                           \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                                                   \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                                             \
    X(PFNGLGETSTRINGPROC, GetString)                                                                                 \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                                               \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                                             \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                                                             \
    X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                                                                         \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                                                                               \
    X(PFNGLREADPIXELSPROC, ReadPixels)                                                                               \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                                           \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                                                               \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                                                         \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                                                                 \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                                                                 \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                                                                 \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                                                                                 \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                                                                                 \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)                                                                   \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                                                                   \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                                                               \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                                             \
    X(PFNGLVIEWPORTPROC, Viewport)

// Calls read like the C API with the prefix replaced by an object: gl.BindTexture(...) calls
// glBindTexture through the member pointer. Every pointer is null until Load has set it, so
// nothing may be called on a fresh table. After a failed Load a fresh table is filled only up to
// the missing name and must not be used for drawing. A const reference is enough to make GL calls,
// since calling through a pointer does not change the table, and that is how
// CreateLinearClampTexture receives it. The struct owns no GL objects: destroying it frees nothing
// in the context, so whoever creates a texture, buffer or sync object has to delete it.
struct GlFunctions {
// Turns one list entry into one member; X(PFNGLFINISHPROC, Finish) gives "PFNGLFINISHPROC Finish =
// nullptr;". The type comes from the list rather than being a generic pointer, so the compiler
// checks the arguments of each call and uses the calling convention GL expects on the platform.
// The null default makes a call before Load fail at once instead of jumping to a random address.
#define CB_GL_DECLARE(type, name) type name = nullptr;
    // No semicolon follows because each expanded declaration brings its own. The helper macro is
    // undefined straight afterwards, so it does not leak into the sources that include this
    // header, whereas CB_GL_FUNCTIONS has to stay defined for Load to expand it again. Members are
    // declared in list order, which is also the order in which Load looks them up and so decides
    // which name is reported when several are missing.
    CB_GL_FUNCTIONS(CB_GL_DECLARE)
#undef CB_GL_DECLARE

    // Loads every entry point from the current context; false (with the first missing
    // name in `missing`) when the driver lacks one.
    bool Load(std::string* missing);
};

// A new 2D texture, left bound, filtering linearly and clamped at its edges (the setup
// every colour and coverage texture of the renderer shares).
GLuint CreateLinearClampTexture(const GlFunctions& gl);

}  // namespace engine::gl
