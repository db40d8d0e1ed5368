#pragma once
// The game's window for one run: opens the SDL window and its GL context, plugs the GL
// renderer into the engine, and runs frames (events in, Tick, picture out).
#include <memory>
#include <string>

#include "engine/gl/Window.h"

namespace engine {
class Engine;
namespace gl {
class GlRenderer;
}
}  // namespace engine

namespace app {

class WindowSession {
public:
    // Null with the reason in `error`. Sizes the engine's screen to the drawable.
    static std::unique_ptr<WindowSession> Open(engine::Engine& engine, const engine::gl::WindowOptions& options,
                                               std::string* error);
    ~WindowSession();

    engine::gl::Window& window() { return *window_; }
    // One frame of `dt` seconds: events, Tick (which draws), then the picture is shown
    // unless `present` is false (a screenshot reads it first).
    void Frame(float dt, bool present = true);
    void Present();
    // Writes the frame last drawn as PNG; false with the reason in `error`.
    bool SaveScreenshot(const std::string& path, std::string* error);

private:
    WindowSession(engine::Engine& engine) : engine_(engine) {}
    engine::Engine& engine_;
    std::unique_ptr<engine::gl::Window> window_;
    engine::gl::GlRenderer* renderer_ = nullptr;  // owned by the engine while the session lives
};

}  // namespace app
