/*
 * Gathers the render list each frame and counts frames, drawing nothing.
 */
#include "engine/render/NullRenderer.h"

namespace engine {

void NullRenderer::Render(Engine& engine) {
    list_.Gather(engine);
    ++frames_;
}

}  // namespace engine
