#pragma once
// The hall's start page: level, coins and stamina, the start button (which enters play
// through the context's action while stamina is left), the settings button and the two
// buttons that step the current level down to 1 and up to the highest level the player
// has reached. A level whose tables were refused is never entered: the page says "This
// level could not be loaded" and stays usable.
#include "engine/core/Ref.h"
#include "game/ui/Dialog.h"
#include "game/ui/StartDialogContext.h"

namespace engine {
class Text;
}

namespace game {

class AnimatedButton;

class StartDialog : public Dialog<StartDialogContext> {
public:
    // Set with the template.
    engine::Ref<AnimatedButton> startBtn;
    engine::Ref<AnimatedButton> settingBtn;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> energyText;
    engine::Ref<AnimatedButton> addLevelBtn;
    engine::Ref<AnimatedButton> subLevelBtn;

    void Show() override;
    void Close() override;

    void SetLevel();
    // With the level loaded and stamina left: runs the context's start action, then
    // closes the page. Otherwise the page stays open and the player is told why.
    void OnStartBtnClick();
    void OnSettingBtnClick();
    void OnAddLevelBtnClick() { StepLevel(+1); }
    void OnSubLevelBtnClick() { StepLevel(-1); }

private:
    // Moves to the level `step` away (within 1 ... MaxLevel) when it loads.
    void StepLevel(int step);
    void TellLevelNotLoaded();
};

}  // namespace game
