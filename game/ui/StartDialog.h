#pragma once
// The hall's start page, opened by the hall scene on entry with the action that enters
// play. Its screen (level, coins, stamina, the settings and level-step buttons) is
// wired by the hall screens; the start button reaches OnStartBtnClick.
#include "game/ui/Dialog.h"
#include "game/ui/StartDialogContext.h"

namespace game {

class StartDialog : public Dialog<StartDialogContext> {
public:
    // With stamina left: runs the context's start action, then closes the page. Without
    // stamina the page stays open and nothing starts.
    void OnStartBtnClick();
};

}  // namespace game
