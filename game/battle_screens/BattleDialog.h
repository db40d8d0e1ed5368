#pragma once
// The heads-up display over the board while a level is played: the level number, the
// coins, the progress through the level's rounds with a node per round, the current
// round's target icons with their counts, and the home button (which asks before
// leaving). It follows the bus: coin changes, new rounds and the next level; and it
// answers the tip dialog's question of where on the board a kind's icon lies.
//
// The round bar runs from the first round's node to the last one's and fills one
// segment per round done, so it reaches the node of the round being played: empty at a
// level's start. Endless play has no rounds and no bar, only its caption.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/data/DrinkType.h"
#include "game/ui/BattleDialogContext.h"
#include "game/ui/Dialog.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class AnimatedButton;
class BattleController;
class LocalizedLabel;
class Target;
class TargetsManager;

class BattleDialog : public Dialog<BattleDialogContext> {
public:
    static constexpr const char* kTargetAddress = "Target";
    static constexpr int kNodeSpacing = 330;
    // The tip dialog's smoke: flies to a point, then runs the completion (if any).
    using SmokeFlyAction = std::function<void(glm::vec3 point, std::function<void()> action)>;

    // Set with the template.
    std::array<std::shared_ptr<const engine::Sprite>, 3> levelProcessSprite;  // to come, current, done
    std::vector<engine::Ref<engine::Text>> smallLevelTexts;
    std::vector<engine::Ref<engine::Image>> smallLevelImages;
    engine::Ref<AnimatedButton> homeBtn;
    engine::Ref<engine::Text> coinText;
    engine::Ref<LocalizedLabel> curLevelText;
    engine::Ref<TargetsManager> targetManager;
    engine::Ref<engine::GameObject> endLessModeText;
    engine::Ref<engine::Image> levelProcessImage;
    engine::Ref<engine::Image> levelFillImage;

    // Run time.
    std::vector<engine::Ref<Target>> targets;
    engine::Ref<BattleController> battleController;

    void Show() override;
    void Close() override;

    void Init();
    void InitBigLevel();
    void InitCoinNum();
    void InitProgress();
    void UpdateProgress();
    void RefreshSmallProcess();
    void OnNextLevel();
    engine::Task<> InitTarget(std::function<void()> loadSuccess);
    engine::Task<> CreateTarget(int type, int num);
    void ClearTarget();
    void OnHomeBtnClick();
    void SmokeEffect(SmokeFlyAction action, DrinkType drinkType);

    void OnDestroy() override;

private:
    bool Endless() const;
    void Unsubscribe();
    bool subscribed_ = false;
};

}  // namespace game
