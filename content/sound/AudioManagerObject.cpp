/*
 * Builds the sound objects and joins them: the root goes under the given parent, each source sits
 * on its own child of the root, and the manager is added last, so both sources exist when its
 * fields are set.
 */
#include "content/sound/AudioManagerObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"

namespace game::content {

engine::GameObject* CreateAudioManager(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("AudioManager", parent);
    engine::AudioSource* music = engine::GameObject::Create("Music", &root->transform())->AddComponent<engine::AudioSource>();
    music->SetLoop(true);
    engine::AudioSource* sfx = engine::GameObject::Create("Sfx", &root->transform())->AddComponent<engine::AudioSource>();
    AudioManager* manager = root->AddComponent<AudioManager>();
    manager->musicEffect = music;
    manager->soundEffect = sfx;
    return root;
}

}  // namespace game::content
