/*
 * Instantiates the templates as children of this object, skipping null entries, so keeping the one
 * parent across scenes keeps them all.
 */
#include "game/assets/DontDestroyLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void DontDestroyLoader::Load() {
    for (const auto& tpl : dontDestroyTemplates)
        if (tpl) tpl->Instantiate(&transform());
    engine::Engine::Get().scenes().DontDestroyOnLoad(&gameObject());
}

}  // namespace game
