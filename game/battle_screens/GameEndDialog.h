#pragma once
// The end of a level: a victory (its reward, "Next Level") or a defeat (the stamina it
// cost, "Try Again"), and a home button. What the level earned and cost was saved when
// it ended (BattleController), so the dialog only shows it and no button pays anything:
// the main button starts the current level (the next one after a victory, the same one
// after a defeat), the home button goes back to the hall.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/Dialog.h"
#include "game/ui/GameEndDialogCtx.h"

namespace engine {
class Image;
class Sprite;
class Text;
class GameObject;
}  // namespace engine

namespace game {

class GameEndDialog : public Dialog<GameEndDialogCtx> {
public:
    using ClickDelegate = std::function<void()>;

    // Set with the template. tabText and btnText carry a LocalizedText whose keys are
    // [victory term, defeat term].
    std::array<std::shared_ptr<const engine::Sprite>, 2> sprites;  // title banner: [victory], [defeat]
    engine::Ref<engine::Text> tabText;
    engine::Ref<engine::Image> tabImage;
    engine::Ref<engine::GameObject> victoryTran;
    engine::Ref<engine::GameObject> loseTran;
    engine::Ref<engine::Text> coinNum;
    engine::Ref<engine::Text> subEnergy;
    engine::Ref<engine::Text> btnText;
    engine::Ref<engine::Text> coinText;

    void Show() override { Init(); }
    void Init();
    std::string InitCoinNum() const;

    void OnClickBtn();
    void OnClickHome();
    void OnNextBtnClick();
    void OnRestartBtnClick();
    // The panel of a won level (else of a lost one).
    bool IsWin() const { return dialogContext && dialogContext->IsWin; }

private:
    void StartCurrentLevel();
};

}  // namespace game
