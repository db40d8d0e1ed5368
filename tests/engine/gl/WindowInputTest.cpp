// Drives the real game window under a virtual X server with xdotool, as a player's mouse
// would, and reads the game's log for what the engine made of it:
// - the demo scene's picked figure pressed, dragged across the table and released;
// - the game from its launch: the hall's start button pressed until the battle is
//   entered, then the first desk tray dragged onto a bench cell and released there.
// Window points come from the same layout run headless in this process (a 540 x 960
// window maps its points one to one onto the screen, y turned over).
// The window backend is optional (CB_BUILD_WINDOW); these tests need it.
#ifdef CB_HAVE_WINDOW
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "GlChildProcess.h"
#include "support/GameDriver.h"

#include "content/demo/DemoScene.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Grid.h"
#include "game/board/Tray.h"
#include "game/level/BattleController.h"
#include "game/level/Desk.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWindowHeight = 960;
// The script's exit code when the window never appeared (nothing to drive: skip).
constexpr int kNoWindow = 5;

bool Have(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

glm::ivec2 InWindow(glm::vec2 screen) { return {int(screen.x), kWindowHeight - int(screen.y)}; }

// Where the demo's picked figure appears in a 540 x 960 window.
glm::ivec2 PickedFigureInWindow() {
    engine::Engine e;
    engine::Screen::SetSize(540, kWindowHeight);
    game::content::RegisterDemoScene(e.assets());
    e.assets().LoadScene("Demo", engine::LoadSceneMode::Single);
    e.Tick(1.0f / 30.0f);
    glm::vec3 at{0.0f};
    for (engine::GameObject* g : e.scenes().activeScene()->GetRootGameObjects())
        if (g->name() == "Picked") at = g->transform().position() + glm::vec3(0.0f, 0.45f, 0.0f);
    return InWindow(glm::vec2(engine::Camera::main()->WorldToScreenPoint(at)));
}

// Runs the game windowed under Xvfb with `gameArgs`; once its first frame is shown and
// its window found (as $w), runs `actions` (shell, with `drag X1 Y1 X2 Y2` and $LOG at
// hand), then asks the game to quit. Returns the script's exit code; the game's log and
// the script's own output in `log`.
int DriveWindow(const std::string& gameArgs, const std::string& actions, std::string* log) {
    const fs::path dir = fs::temp_directory_path() / ("cb-xdo-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path logFile = dir / "game.log", script = dir / "drive.sh";
    std::ofstream(script) << "set -u\n"
                             "LOG='" << logFile.string() << "'\n"
                             "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " CB_GL_CHILD_ENV " '" CB_APP_PATH "' "
                          << gameArgs << " --data-dir '" << dir.string() << "/data' --config-dir '" << dir.string()
                          << "/config' >\"$LOG\" 2>&1 &\n"
                             "pid=$!\n"
                             // The first frame compiles the shaders, which can take a while. The
                             // window is looked up after it: on a software renderer the window is
                             // made a second time (without multisampling), and the first is gone.
                             "for i in $(seq 300); do grep -q 'first frame shown' \"$LOG\" && break; sleep 0.1; done\n"
                             "w=$(timeout 20 xdotool search --sync --onlyvisible --name 'Critter Bench' | tail -n1)\n"
                             "[ -n \"$w\" ] || { kill $pid; exit " << kNoWindow << "; }\n"
                             "drag() {\n"
                             "  xdotool mousemove --window $w $1 $2; sleep 0.3; xdotool mousedown 1; sleep 0.3\n"
                             "  for i in 1 2 3 4 5 6; do\n"
                             "    xdotool mousemove --window $w $(( $1 + ($3 - $1) * i / 6 )) $(( $2 + ($4 - $2) * i / 6 )); sleep 0.1\n"
                             "  done\n"
                             "  sleep 0.6; xdotool mouseup 1\n"
                             "}\n"
                          << actions
                          << "\nkill -TERM $pid\n"
                             "wait $pid\n";
    const std::string cmd = "timeout 120 xvfb-run -a -s '-screen 0 1280x1024x24' sh '" + script.string() + "' >>'" +
                            logFile.string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    std::stringstream text;
    text << std::ifstream(logFile).rdbuf();
    *log = text.str();
    fs::remove_all(dir);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WindowInput, XdotoolDragReachesTheFigureUnderThePointer) {
    if (!Have("xvfb-run") || !Have("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool (scripts/setup installs them)";
    const glm::ivec2 from = PickedFigureInWindow();
    const glm::ivec2 to = from + glm::ivec2(160, 60);
    std::ostringstream actions;
    actions << "drag " << from.x << " " << from.y << " " << to.x << " " << to.y << "\nsleep 0.5";
    std::string log;
    const int code = DriveWindow("--demo --seed 1", actions.str(), &log);
    if (code == kNoWindow) GTEST_SKIP() << "the window never appeared under Xvfb: " << log;
    EXPECT_EQ(code, 0) << log;
    EXPECT_NE(log.find("demo: pressed Picked"), std::string::npos) << log;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(log, m, std::regex(R"(demo: released Picked at (-?[0-9.]+) (-?[0-9.]+))"))) << log;
    // Dragged right and towards the camera on the picture: +x, and -z on the table.
    EXPECT_GT(std::stof(m[1]), -1.5f + 0.3f) << log;
    EXPECT_LT(std::stof(m[2]), 0.5f - 0.1f) << log;
}

// A new player's first battle as this process lays it out: the hall's start button, the
// first desk tray and where the pointer holds it over the cell the guide asks for.
struct BattlePoints {
    glm::ivec2 start{0}, tray{0}, aim{0};
};

testing::AssertionResult FirstBattlePoints(BattlePoints* out) {
    testing_support::GameDriver game;
    if (auto launched = game.Launch(); !launched) return launched;
    engine::RectTransform* start = game.Find("StartDialog/StartBtn");
    if (!start) return testing::AssertionFailure() << "no start button in the hall";
    out->start = InWindow(start->screenRect().center());
    if (auto tapped = game.Tap("StartDialog/StartBtn"); !tapped) return tapped;
    if (auto entered = game.Until([&] { return game.Battle() != nullptr; }, "the battle"); !entered) return entered;
    game.Seconds(2.0);  // the desk's trays slide in
    const game::Tray* tray = game.Battle()->GetDesk()->trays()[0].Get();
    const game::Grid* cell = game.Cell({2, 0});
    if (!tray || !cell) return testing::AssertionFailure() << "no desk tray or no cell (2, 0)";
    out->tray = InWindow(testing_support::GameDriver::ScreenOf(tray->transform().position()));
    out->aim = InWindow(testing_support::GameDriver::AimAt(*cell));
    return testing::AssertionSuccess();
}

TEST(WindowInput, XdotoolDragsADeskTrayOntoABenchCellInTheBattle) {
    if (!Have("xvfb-run") || !Have("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool (scripts/setup installs them)";
    BattlePoints p;
    ASSERT_TRUE(FirstBattlePoints(&p));
    std::ostringstream actions;
    // Start is pressed until the battle is entered (the hall's page takes a moment to
    // open, longer on a busy machine); a drop that came too early is tried again.
    actions << "for i in $(seq 60); do grep -q 'scene Battle entered' \"$LOG\" && break\n"
               "  xdotool mousemove --window $w "
            << p.start.x << " " << p.start.y
            << " click 1; sleep 1; done\n"
               "grep -q 'scene Battle entered' \"$LOG\" || { kill $pid; exit 6; }\n"
               "sleep 2.5\n"
               "for try in 1 2 3; do\n"
               "  drag "
            << p.tray.x << " " << p.tray.y << " " << p.aim.x << " " << p.aim.y
            << "\n"
               "  for i in $(seq 30); do grep -q 'tray placed on cell' \"$LOG\" && break 2; sleep 0.1; done\n"
               "done";
    std::string log;
    const int code = DriveWindow("--seed 1", actions.str(), &log);
    if (code == kNoWindow) GTEST_SKIP() << "the window never appeared under Xvfb: " << log;
    ASSERT_NE(code, 6) << "pressing start never entered the battle: " << log;
    EXPECT_EQ(code, 0) << log;
    EXPECT_NE(log.find("tray placed on cell 2,0"), std::string::npos) << log;
}

}  // namespace
#endif  // CB_HAVE_WINDOW
