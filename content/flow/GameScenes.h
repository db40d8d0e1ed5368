#pragma once
// The game's scenes in the build list ("Launch", "Hall", "Battle", at
// "Assets/Scenes/<name>.unity") and the templates they use:
// - Launch: the launcher with its asset store start-up, the loader of the process-wide
//   objects (the sound rig, "AudioManager", and the tip banner, "TipManager") and the
//   loading bar;
// - Hall: the hall's scene component, the stamina clock (made with the first hall,
//   after the user data is loaded, and kept for the process) and the hall backdrop;
// - Battle: the battle's root; the level's objects come with the battle scene component.
namespace engine {
class AssetRegistry;
class Engine;
}

namespace game::content {

constexpr const char* kAudioManagerTemplate = "AudioManager";

void RegisterGameScenes(engine::AssetRegistry& assets);

// Starts the game on `engine`: its sounds, templates and scenes registered and the
// launch scene loaded, so start-up runs from the next frame on. The application and the
// scenario runner start the game alike through it.
void StartGame(engine::Engine& engine);

}  // namespace game::content
