#pragma once
// Connects the level's dialog openers (BattleDialogs) to the screens that show them, so
// a level opens the real battle screen, guide, end and revive dialogs and its win tips
// (and waits for those before its end), and sends the screens' tips to the game's tip
// banner.
// Start-up installs them once, leaving any opener already set (a tool's or a test's)
// as it is; Uninstall leaves the openers empty again.
namespace game {

struct BattleScreens {
    static void Install();
    static void Uninstall();
};

}  // namespace game
