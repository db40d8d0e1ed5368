#pragma once
// The scene's sound rig: an "AudioManager" object carrying the AudioManager with two
// child sources, "Music" (looping) and "Sfx" (one-shots), wired to it.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::content {

engine::GameObject* CreateAudioManager(engine::Transform* parent = nullptr);

}  // namespace game::content
