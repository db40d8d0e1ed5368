#pragma once
// The data handed to a scene when it is entered (HallSceneContext, BattleSceneContext);
// a scene tells them apart by their type.
namespace game {

class ISceneContext {
public:
    virtual ~ISceneContext() = default;
};

}  // namespace game
