#pragma once
// The second chance offered the first time a level is lost: for 500 coins the four
// middle cells are cleared and the level goes on; declining (or lacking the coins)
// costs one stamina and shows the defeat.
#include "engine/core/Ref.h"
#include "game/ui/Dialog.h"
#include "game/ui/ReviveDialogCtx.h"

namespace engine {
class Text;
}

namespace game {

class ReviveDialog : public Dialog<ReviveDialogCtx> {
public:
    static constexpr int kReviveCost = 500;

    // Set with the template.
    engine::Ref<engine::Text> powerText;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> reviveCostText;

    void Show() override;
    void InitCoinNum();

    // Pays 500 coins and plays on; without them, the tip "Insufficient Coins!" and the
    // decline.
    void OnClickReviveBtn();
    void OnClickCloseBtn();
};

}  // namespace game
