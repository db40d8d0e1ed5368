#pragma once
// The battle screen's prop bar: the refresh, hammer and rocket buttons. A press on a
// prop the player may use (unlocked, and owned or affordable) runs it: the refresh at
// once; the hammer and the rocket switch the bar into aiming (the buttons give way to a
// close button and a tip picture, the board is dimmed, and for the rocket a marker lies
// over every column). Aiming the hammer, the player taps a cell holding a tray or an
// obstacle (or what stands on it); aiming the rocket, they press a column's marker (RocketColView, which
// raises RocketClosePropUI). The prop service takes the coins when none is owned; after
// the use the bar takes one owned prop away (saved) and recomputes its buttons.
//
// A press on an unaffordable prop tells the player "Insufficient Coins!"; a press on a
// locked one does nothing (its lock shows the level that opens it). A new level
// (OnNextLevel) ends any aiming left over and recomputes the buttons.
#include <array>
#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/PropType.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace game {

class BlackMask;
class Grid;
class UIPropItem;

class UIPropView : public engine::Component {
public:
    static constexpr const char* kMaskAddress = "BlackMask";
    static constexpr const char* kArrowAddress = "ArrowGroup";
    static constexpr glm::vec3 kArrowPos{0.0f, 1.39f, 0.0f};
    static constexpr double kRefreshDelaySeconds = 0.1;
    // The buttons' indices for OnClick; the props' equal their PropType values.
    static constexpr int kClose = 0;

    // Set with the template.
    std::array<engine::Ref<UIPropItem>, 3> list;                   // refresh, hammer, rocket
    std::array<std::shared_ptr<const engine::Sprite>, 2> sprites;  // tips: hammer, rocket
    engine::Ref<engine::GameObject> restTran;
    engine::Ref<engine::GameObject> hammerTran;
    engine::Ref<engine::GameObject> rocketTran;
    engine::Ref<engine::GameObject> closeTran;
    engine::Ref<engine::Image> tips;

    // Run time.
    bool openRay = false;  // the hammer is aiming
    engine::Ref<engine::GameObject> arrowGroup;
    engine::Ref<BlackMask> blackMask;
    int index = kClose;  // the button pressed last

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // 0 close, 1 refresh, 2 hammer, 3 rocket.
    void OnClick(int pressed);
    bool CheckState();
    void CtrlHide();
    void LoadBlackMask();
    void LoadArrowBtn();
    void LoadTip();
    void ClickOperate();
    void OnClickReset();
    void OnClickHammer();
    void OnClickRocket();
    void OnClickClose();
    // Aiming is over: the used prop is taken from the owned count and the bar is normal.
    void CloseMask();
    engine::Task<> UpdateUserData();
    void UpdateState();
    void UpdateGrey();

    // The hammer or the rocket is being aimed.
    bool aiming() const { return index == static_cast<int>(PropType::OneRemove) || index == static_cast<int>(PropType::ColumnRemove); }

private:
    // The cell under the screen point `screen`, whatever of the board the ray meets first
    // (the cell, the tray on it or its obstacle); null off the board.
    static Grid* CellUnder(glm::vec2 screen);
    UIPropItem* Item(int prop) const;
    void OnNextLevel();
    engine::GameObject* Create(const char* address, glm::vec3 at) const;

    bool subscribed_ = false;
    int64_t aimFrame_ = -1;  // the frame the hammer began aiming: its own release is no strike
    engine::Ref<Grid> pressedCell_;  // where the pointer went down while aiming
};

}  // namespace game
