/*
 * Ties a window, its GL context and the engine's renderer together for one run. Open builds them
 * in that order and gives the renderer to the engine, keeping a plain pointer for event handling
 * and pixel reads. The destructor takes the renderer back out before the window goes, so the
 * engine must outlive the session.
 */
#include "app/WindowSession.h"

#ifdef CB_HAVE_WINDOW

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/PngWriter.h"
#include "engine/input/Screen.h"

namespace app {

std::unique_ptr<WindowSession> WindowSession::Open(engine::Engine& engine, const engine::gl::WindowOptions& options,
                                                   std::string* error) {
    std::unique_ptr<WindowSession> s(new WindowSession(engine));
    s->window_ = engine::gl::Window::Open(options, error);
    // On either early return `renderer_` is still null, so the destructor leaves the engine's
    // renderer alone.
    if (!s->window_) return nullptr;
    auto renderer = engine::gl::GlRenderer::Create(s->window_->gles(), error);
    if (!renderer) return nullptr;
    const glm::ivec2 drawable = s->window_->drawableSize();
    renderer->SetDrawableSize(drawable);
    engine::Screen::SetSize(drawable.x, drawable.y);
    engine::log::Info("window {}x{} ({}), {}", drawable.x, drawable.y, s->window_->videoDriver(), renderer->description());
    // Taken before the move below, which empties `renderer`.
    s->renderer_ = renderer.get();
    engine.SetRenderer(std::move(renderer));
    return s;
}

WindowSession::~WindowSession() {
    // The renderer's GL objects go while their context still exists.
    if (renderer_ && engine_.renderer() == renderer_) engine_.SetRenderer(nullptr);
}

void WindowSession::Frame(float dt, bool present) {
    // Events go in before Tick, so input takes effect in the same frame.
    window_->PumpEvents(engine_, renderer_);
    engine_.Tick(dt);
    if (present) Present();
}

void WindowSession::Present() { window_->Swap(); }

bool WindowSession::SaveScreenshot(const std::string& path, std::string* error) {
    const glm::ivec2 size = renderer_->drawableSize();
    return engine::gl::WritePng(path, renderer_->ReadPixels(), size.x, size.y, error);
}

}  // namespace app
#endif
