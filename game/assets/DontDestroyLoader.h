#pragma once
// Creates the objects that live for the whole process (the sound rig, the stamina
// clock ...): one copy of each template, in list order, under the loader's object,
// which is then kept across scene changes.
#include <memory>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"

namespace game {

class DontDestroyLoader : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::ObjectTemplate>> dontDestroyTemplates;

    void Load();
};

}  // namespace game
