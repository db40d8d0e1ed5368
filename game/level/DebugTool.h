#pragma once
// The developer's frame-rate overlay, shown only when the game runs with --dev: white
// text at a quarter of the screen's width and 50 pixels from the top, "FPS: " with the
// last frame's rate and the engine's target rate.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class DebugTool : public engine::Component {
public:
    // "FPS: 29.9  Target FPS: 30"; a frame of no duration reads 0.0.
    static std::string FpsText(float frameSeconds, int targetFrameRate);

    void Start() override;
    void Update() override;

    engine::Text* label() const { return label_.Get(); }

private:
    engine::Ref<engine::Text> label_;
};

}  // namespace game
