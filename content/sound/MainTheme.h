#pragma once
// The background music: a calm eight-bar loop at 96 beats a minute (a soft pad on
// Cmaj7 - Am7 - Fmaj7 - G6, a round bass, an electric-piano melody on the pentatonic
// scale, a faint shaker), exactly 20 s long so it repeats without a seam.
#include "content/sound/SoundBuffer.h"

namespace game::content {

SoundBuffer ComposeMainTheme(int sampleRate);

}  // namespace game::content
