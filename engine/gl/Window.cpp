/*
 * Opens an SDL window with a GL context and turns SDL events into engine input. Open tries
 * multisampling first and falls back to none, and within each attempt tries desktop GL before
 * OpenGL ES. PumpEvents drains the queue through Handle, which converts positions to screen
 * coordinates and merges mouse and touch into a single pointer. Two members, pointerDown_ and
 * touchFinger_, decide which device holds that pointer, and they are never both set.
 */
#include "engine/gl/Window.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/WindowCoordinates.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"

namespace engine::gl {

namespace {

// Letters, digits and function keys are mapped by offset, so Key must list each of those runs
// consecutively and in order: SDLK_c is 2 past SDLK_a and becomes Key::A + 2. Keys without a
// mapping give nullopt and are dropped by Handle.
std::optional<Key> ToKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(int(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(int(Key::Digit0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(int(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        // The Android back button arrives as this key and acts as Escape.
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        default: return std::nullopt;
    }
}

// Tries one kind of context; leaves SDL's attributes as they were asked.
SDL_GLContext TryContext(SDL_Window* window, int profile, int major, int minor) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
    return SDL_GL_CreateContext(window);
}

// Mesa's llvmpipe and softpipe, and the like: drawing on the CPU, where four samples a
// pixel cost more of the frame than smooth edges are worth.
bool SoftwareRenderer() {
    using GetStringFn = const GLubyte* (APIENTRY*)(GLenum);
    // Needs a current context, which SDL_GL_CreateContext leaves behind. An unknown renderer name
    // counts as hardware.
    auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
        if (std::strstr(name, soft)) return true;
    return false;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    // Hints are set before the video system starts, so that it reads them as it initialises.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    // From here the Window's destructor undoes the SDL_InitSubSystem call on every early return;
    // the failed start above has nothing to undo.
    std::unique_ptr<Window> w(new Window());
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // Refuses only when SDL picked the offscreen driver by itself. With SDL_VIDEODRIVER=offscreen
    // in the environment the second half is false and opening goes on.
    if (options.requireDisplay && driver && std::strcmp(driver, "offscreen") == 0 &&
        !(asked && std::strcmp(asked, "offscreen") == 0)) {
        *error = "no display found; run headless with --headless (or draw off screen with SDL_VIDEODRIVER=offscreen)";
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must come first.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // The window is made afresh for each sample count because its pixel format is fixed at
    // creation.
    for (int samples : {4, 0}) {  // smooth edges where the driver can, and draws fast
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.x, options.size.y, flags);
        // A driver may refuse a multisampled window outright; the next pass asks for a plain one.
        if (!w->window_) continue;
        // Desktop GL 3.3 core first; OpenGL ES 3.0 where that is what the platform has.
        w->context_ = TryContext(w->window_, SDL_GL_CONTEXT_PROFILE_CORE, 3, 3);
        w->gles_ = false;
        if (!w->context_) {
            w->context_ = TryContext(w->window_, SDL_GL_CONTEXT_PROFILE_ES, 3, 0);
            w->gles_ = w->context_ != nullptr;
        }
        // A context is kept if it is on hardware or already has no multisampling. On llvmpipe the
        // first pass gets a context with 4 samples, tears it down with its window, and the second
        // pass accepts 0 samples without asking for the renderer again.
        if (w->context_ && (!samples || !SoftwareRenderer())) break;
        if (w->context_) SDL_GL_DeleteContext(w->context_);
        // Cleared so that the check after the loop, and the destructor, never see a deleted
        // handle.
        w->context_ = nullptr;
        SDL_DestroyWindow(w->window_);
        w->window_ = nullptr;
    }
    if (!w->window_ || !w->context_) {
        *error = std::string("cannot create an OpenGL 3.3 or OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    // The swap interval applies to the current context, so it is set last. A refusal is only
    // logged, since the window works without it.
    if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) log::Info("no vsync; frames are paced by sleeping");
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    return w;
}

Window::~Window() {
    // The context goes before its window, and both before the video system. Either may be null
    // when Open gave up halfway.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string Window::videoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

glm::ivec2 Window::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

// In pixels, which on a high-DPI display can be more than windowSize reports for the same window.
glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

void Window::PumpEvents(Engine& engine, GlRenderer* renderer) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, engine, renderer);
}

// Both sizes are queried anew for each event, so positions that follow a resize in the queue are
// converted with the current size.
void Window::Handle(const SDL_Event& e, Engine& engine, GlRenderer* renderer) {
    InputSystem& input = engine.input();
    const glm::ivec2 drawable = drawableSize();
    auto mouse = [&](int x, int y) { return WindowToScreen({float(x), float(y)}, windowSize(), drawable); };
    switch (e.type) {
        case SDL_QUIT: engine.RequestQuit(); break;
        case SDL_WINDOWEVENT:
            // SIZE_CHANGED is sent for resizes made by the user and by the program alike. The
            // renderer may be null.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                Screen::SetSize(drawable.x, drawable.y);
                if (renderer) renderer->SetDrawableSize(drawable);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A press is ignored while a finger holds the pointer, and mouse events synthesised
            // from touches are skipped so that one tap does not count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || touchFinger_ >= 0) break;
            pointerDown_ = true;
            input.PushPointerDown(mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only if its press was passed on, so the engine gets no up without a
            // down.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !pointerDown_) break;
            pointerDown_ = false;
            input.PushPointerUp(mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || touchFinger_ >= 0) break;
            input.PushPointerMove(mouse(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL: input.PushScroll(float(e.wheel.y)); break;
        // The first finger down is the pointer until it lifts; other fingers are ignored.
        case SDL_FINGERDOWN:
            // The mouse button blocks a touch in the same way, as does a finger already down.
            if (touchFinger_ >= 0 || pointerDown_) break;
            touchFinger_ = (long long)e.tfinger.fingerId;
            input.PushPointerDown(TouchToScreen({e.tfinger.x, e.tfinger.y}, drawable));
            break;
        case SDL_FINGERMOTION:
            if ((long long)e.tfinger.fingerId != touchFinger_) break;
            input.PushPointerMove(TouchToScreen({e.tfinger.x, e.tfinger.y}, drawable));
            break;
        case SDL_FINGERUP:
            // Only the finger that began the press can end it. If a second finger lifts first, the
            // pointer stays down.
            if ((long long)e.tfinger.fingerId != touchFinger_) break;
            touchFinger_ = -1;
            input.PushPointerUp(TouchToScreen({e.tfinger.x, e.tfinger.y}, drawable));
            break;
        case SDL_KEYDOWN:
            // Holding a key makes SDL repeat the event; only the first press is passed on.
            if (e.key.repeat) break;
            if (auto k = ToKey(e.key.keysym.sym)) input.PushKey(*k);
            break;
        default: break;
    }
}

}  // namespace engine::gl
