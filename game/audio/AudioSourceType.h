#pragma once
// The two kinds of sound the player's options switch separately.
namespace game {

enum class AudioSourceType { Sfx = 0, Music = 1 };

}  // namespace game
