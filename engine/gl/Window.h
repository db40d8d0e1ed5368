#pragma once
// The desktop window: an SDL2 window with a GL 3.3 core context (or OpenGL ES 3.0 where
// only that is offered), its events fed into the engine (pointer, keys, scroll,
// resizes, quit), and the swap at the end of a frame. Portrait 540 x 960 by default,
// resizable, high-DPI aware.
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;
union SDL_Event;

namespace engine {
class Engine;
}

namespace engine::gl {

class GlRenderer;

struct WindowOptions {
    std::string title = "Critter Bench";
    glm::ivec2 size{540, 960};
    bool vsync = true;
    // Refuse to run when SDL found no display and fell back to its offscreen driver on
    // its own (the player's build wants a real window; SDL_VIDEODRIVER=offscreen asks
    // for drawing off screen on purpose).
    bool requireDisplay = false;
};

class Window {
public:
    // Opens the window and its context; null with the reason in `error`.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // SDL's video driver ("x11", "wayland", "offscreen", ...).
    std::string videoDriver() const;
    bool gles() const { return gles_; }

    glm::ivec2 windowSize() const;
    glm::ivec2 drawableSize() const;

    // Hands every pending SDL event to the engine; resizes also reach `renderer`.
    void PumpEvents(Engine& engine, GlRenderer* renderer);
    void Swap();

private:
    Window() = default;
    void Handle(const SDL_Event& e, Engine& engine, GlRenderer* renderer);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = false;
    bool pointerDown_ = false;
    long long touchFinger_ = -1;  // the finger acting as the pointer, -1 for none
};

}  // namespace engine::gl
