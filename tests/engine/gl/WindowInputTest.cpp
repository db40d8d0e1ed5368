// Drives the real game window under a virtual X server with xdotool: presses the demo
// scene's picked figure, drags it across the table and releases it, then reads the
// game's log for the press and the release the engine routed to the figure's collider.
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

#include "content/demo/DemoScene.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace {

namespace fs = std::filesystem;

bool Have(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

// Where the demo's picked figure appears in a 540 x 960 window (points, origin top-left).
glm::ivec2 PickedFigureInWindow() {
    engine::Engine e;
    engine::Screen::SetSize(540, 960);
    game::content::RegisterDemoScene(e.assets());
    e.assets().LoadScene("Demo", engine::LoadSceneMode::Single);
    e.Tick(1.0f / 30.0f);
    glm::vec3 at{0.0f};
    for (engine::GameObject* g : e.scenes().activeScene()->GetRootGameObjects())
        if (g->name() == "Picked") at = g->transform().position() + glm::vec3(0.0f, 0.45f, 0.0f);
    const glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(at);
    return {int(screen.x), 960 - int(screen.y)};
}

TEST(WindowInput, XdotoolDragReachesTheFigureUnderThePointer) {
    if (!Have("xvfb-run") || !Have("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool (scripts/setup installs them)";
    const glm::ivec2 from = PickedFigureInWindow();
    const glm::ivec2 to = from + glm::ivec2(160, 60);
    const fs::path dir = fs::temp_directory_path() / ("cb-xdo-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path log = dir / "game.log", script = dir / "drive.sh";
    std::ofstream(script) << "set -u\n"
                             "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " CB_GL_CHILD_ENV " '" CB_APP_PATH "' --demo --seed 1 --data-dir '"
                          << dir.string() << "' --config-dir '" << dir.string() << "' >'" << log.string()
                          << "' 2>&1 &\n"
                             "pid=$!\n"
                             // The first frame compiles the shaders, which can take a while. The
                             // window is looked up after it: on a software renderer the window is
                             // made a second time (without multisampling), and the first is gone.
                             "for i in $(seq 200); do grep -q 'first frame shown' '"
                          << log.string() << "' && break; sleep 0.1; done\n"
                             "w=$(timeout 20 xdotool search --sync --onlyvisible --name 'Critter Bench' | tail -n1)\n"
                             "[ -n \"$w\" ] || { kill $pid; exit 5; }\n"
                             "xdotool mousemove --window $w "
                          << from.x << " " << from.y
                          << " && sleep 0.3 && xdotool mousedown 1 && sleep 0.3\n"
                             "for i in 1 2 3 4; do xdotool mousemove --window $w $(( "
                          << from.x << " + (" << to.x - from.x << ") * i / 4 )) $(( " << from.y << " + (" << to.y - from.y
                          << ") * i / 4 )); sleep 0.1; done\n"
                             "sleep 0.3 && xdotool mouseup 1 && sleep 0.5\n"
                             "kill -TERM $pid\n"
                             "wait $pid\n";
    const std::string cmd = "timeout 60 xvfb-run -a -s '-screen 0 1280x1024x24' sh '" + script.string() + "' >>'" +
                            log.string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    fs::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status)) << text.str();
    if (WEXITSTATUS(status) == 5) GTEST_SKIP() << "the window never appeared under Xvfb: " << text.str();
    EXPECT_EQ(WEXITSTATUS(status), 0) << text.str();
    EXPECT_NE(text.str().find("demo: pressed Picked"), std::string::npos) << text.str();
    std::smatch m;
    const std::string all = text.str();
    ASSERT_TRUE(std::regex_search(all, m, std::regex(R"(demo: released Picked at (-?[0-9.]+) (-?[0-9.]+))"))) << all;
    // Dragged right and towards the camera on the picture: +x, and -z on the table.
    EXPECT_GT(std::stof(m[1]), -1.5f + 0.3f) << all;
    EXPECT_LT(std::stof(m[2]), 0.5f - 0.1f) << all;
}

}  // namespace
#endif  // CB_HAVE_WINDOW
