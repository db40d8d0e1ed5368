#pragma once
// Connects the level's dialog openers (BattleDialogs) to the screens that show them, so
// a level opens the real battle screen, guide, end and revive dialogs, its round and
// lock-box tips are the real tip dialog (and the level's end waits for a showing one),
// and the screens' tips go to the scene's tip banner.
// Start-up installs them once, leaving any opener already set (a tool's or a test's)
// as it is; Uninstall leaves the openers empty again.
namespace game {

struct BattleScreens {
    static void Install();
    static void Uninstall();
};

}  // namespace game
