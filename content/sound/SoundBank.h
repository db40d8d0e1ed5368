#pragma once
// Every sound the game plays, made by our own synthesizer: each name has a recipe of
// tones and noise that renders, levelled, into an AudioClip. Rendering is deterministic
// (the same name always gives the same samples) and takes a few milliseconds per
// effect; the music loop is the largest part.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
class AssetRegistry;
}

namespace game::content {

class SoundBank {
public:
    static constexpr int kSampleRate = 32000;

    // The sound names, the music first.
    static const std::vector<std::string>& Names();
    // The clip of one name, or null for a name that is not ours.
    static engine::AudioClipPtr Render(std::string_view name);
    static std::vector<engine::AudioClipPtr> RenderAll();
    // Renders every sound the first time it is called in the process (at start-up, so no
    // frame later pays for it) and registers each as an audio clip under its name.
    static void RegisterAll(engine::AssetRegistry& assets);
};

}  // namespace game::content
