#pragma once
// The analytics events the game reports, with the info text each one carries (to be
// filled with TextFormat::Format): the level, the round counted from 1, the prop's
// name, the seconds a won level took.
namespace game {

struct FireBaseConstant {
    static constexpr const char* LevelStart = "LevelStart";
    static constexpr const char* LevelPass = "LevelPass";
    static constexpr const char* LevelFail = "LevelFail";
    static constexpr const char* LevelQuit = "LevelQuit";
    static constexpr const char* UseItem = "UseItem";
    static constexpr const char* UseRevive = "UseRevive";

    static constexpr const char* LevelStartInfo = "LevelID{0}";
    static constexpr const char* LevelPassInfo = "LevelID{0}@CostTime{1}秒";
    static constexpr const char* LevelFailInfo = "LevelID{0}@TasktID{1}";
    static constexpr const char* LevelQuitInfo = "LevelID{0}@TasktID{1}";
    static constexpr const char* UseItemInfo = "PropType{0}@LevelID{1}@TasktID{2}";
    static constexpr const char* UseReviveInfo = "LevelID{0}@TasktID{1}";
};

// Member names of an event's JSON object.
struct FireBaseParamsName {
    static constexpr const char* PARAMS_INFO = "info";
    static constexpr const char* PARAMS_EXT = "ext";
    static constexpr const char* LOCAL_TIME = "local_time";
    static constexpr const char* APP_RUNTIME = "app_runtime";
};

}  // namespace game
