#pragma once
// The backend of headless runs: gathers each frame's render list exactly as a drawing
// backend would and keeps the last one, so tests can see what would be on screen.
#include "engine/render/IRenderer.h"
#include "engine/render/RenderList.h"

namespace engine {

class NullRenderer final : public IRenderer {
public:
    void Render(Engine& engine) override;

    const RenderList& lastFrame() const { return list_; }
    int framesRendered() const { return frames_; }

private:
    RenderList list_;
    int frames_ = 0;
};

}  // namespace engine
