/*
 * Runs one prop use from the permission check to the finished object. UseProp refuses outside a
 * played level, reports the use, charges for an unowned prop, and then either broadcasts the
 * prop's event or creates its object and hands it the place, distance, cell and effects through
 * Init.
 */
#include "game/level/PropManager.h"

#include "game/data/ConfigManager.h"
#include "game/data/EventManager.h"
#include "game/data/UserDataManager.h"
#include "game/assets/InstInstance.h"
#include "game/level/BattleController.h"
#include "game/level/PropsBase.h"
#include "game/base/EnumNames.h"
#include "game/base/TextFormat.h"
#include "game/platform/FireBaseConstant.h"
#include "game/platform/FirebaseManager.h"

namespace game {

void PropManager::Init(BattleController* controller) { battleController = controller; }

bool PropManager::CanUseProp() const {
    const BattleController* level = battleController.Get();
    return level && level->IsPlaying();
}

engine::Task<void> PropManager::UseProp(PropType type, glm::vec3 pos, float dis, GridIndex index,
                                        std::function<void()> /*callback*/) {
    if (!CanUseProp()) co_return;
    // CurSmallLevel counts from 0 and the report from 1, so the first round is sent as 1.
    const int round = battleController ? battleController->CurSmallLevel + 1 : 1;
    FirebaseManager::Instance().SendEventWithInfo(
        FireBaseConstant::UseItem, TextFormat::Format(FireBaseConstant::UseItemInfo, std::string(EnumName(type)),
                                                      UserDataManager::UserData().CurLevel, round));
    const PropConfigData* data = ConfigManager::Instance().GetPropData(type);
    // Without a record there is no price to charge and nothing to create, so the use ends here.
    if (!data) co_return;
    // The prop bar offers a prop only when owned or affordable, so the use goes on either way.
    if (UserDataManager::GetPropNum(static_cast<int>(type)) == 0) ConfigManager::Instance().OnCoinNumChange(-data->Coin);
    // The name "Null" marks a prop without an animated object; its event does the work.
    if (data->Name == "Null") {
        EventManager::Instance().BroadCast(data->EventEnum);
        co_return;
    }
    // Copied before the wait for the object, so Init does not read the record after the coroutine
    // resumes.
    const std::vector<std::string> effects = data->Effects;
    engine::Ref<PropsBase> prop = co_await InstInstance::Instantiate<PropsBase>(data->Name + "AnimObject", pos);
    if (prop) prop->Init(pos, dis, index, effects);
}

}  // namespace game
