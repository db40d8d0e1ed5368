// Renders the game through `critter-bench screenshot` with SDL's offscreen driver and
// checks the pictures loosely (no golden image): the demo's board over its background
// and text in its header; the hall and a battle reached from the launch as a player
// would, with text drawn and (in the battle) the bench's grid of cells.
// The window backend is optional (CB_BUILD_WINDOW); these tests need it.
#ifdef CB_HAVE_WINDOW
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "GlChildProcess.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

namespace fs = std::filesystem;

// The command's exit code when no GL context can be made (a machine without GL).
constexpr int kNoGraphics = 3;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* at(int x, int y) const { return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
};

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("cb-shot-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the command and loads its picture; returns the exit code and leaves the
    // command's error output in `log`.
    int Take(const std::string& args, Picture* out, std::string* log) {
        const fs::path png = dir_ / "shot.png", err = dir_ / "err.txt";
        const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " CB_GL_CHILD_ENV " '" CB_APP_PATH "' --seed 1 --data-dir '" +
                                dir_.string() + "' --config-dir '" + dir_.string() + "' screenshot '" + png.string() +
                                "' " + args + " >/dev/null 2>'" + err.string() + "'";
        const int status = std::system(cmd.c_str());
        std::stringstream text;
        text << std::ifstream(err).rdbuf();
        *log = text.str();
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (code != 0) return code;
        int n = 0;
        uint8_t* px = stbi_load(png.string().c_str(), &out->width, &out->height, &n, 3);
        if (!px) return -2;
        out->rgb.assign(px, px + size_t(out->width) * size_t(out->height) * 3);
        stbi_image_free(px);
        return 0;
    }

    fs::path dir_;
};

bool Near(const uint8_t* a, const uint8_t* b, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(a[i]) - int(b[i])) > tolerance) return false;
    return true;
}

TEST_F(Screenshot, DemoSceneDrawsTheBoardOverTheBackground) {
    Picture p;
    std::string log;
    const int code = Take("--scene Demo --frames 8", &p, &log);
    if (code == kNoGraphics) GTEST_SKIP() << "no OpenGL context can be created here: " << log;
    ASSERT_EQ(code, 0) << log;
    ASSERT_EQ(p.width, 540);
    ASSERT_EQ(p.height, 960);
    const uint8_t* background = p.at(5, 5);
    EXPECT_TRUE(Near(background, p.at(p.width - 5, 5), 2)) << "the top corners are both background";
    // The board covers the middle third of the picture.
    int drawn = 0, total = 0;
    for (int y = p.height * 35 / 100; y < p.height * 60 / 100; y += 4)
        for (int x = p.width / 8; x < p.width * 7 / 8; x += 4, ++total)
            if (!Near(p.at(x, y), background, 12)) ++drawn;
    EXPECT_GT(drawn, total * 8 / 10) << drawn << " of " << total;
    // The header's title: dark ink on the light panel near the top.
    int ink = 0;
    for (int y = p.height * 3 / 100; y < p.height * 10 / 100; ++y)
        for (int x = p.width / 5; x < p.width * 4 / 5; ++x)
            if (p.at(x, y)[0] + p.at(x, y)[1] + p.at(x, y)[2] < 360) ++ink;
    EXPECT_GT(ink, 300) << "no text drawn in the header";
}

// Sharp light-dark steps between neighbouring pixels: glyphs make many, flat panels and
// soft shading make few.
int ContrastSteps(const Picture& p) {
    auto luma = [&](int x, int y) { return (3 * p.at(x, y)[0] + 6 * p.at(x, y)[1] + p.at(x, y)[2]) / 10; };
    int steps = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x + 1 < p.width; ++x)
            if (std::abs(luma(x, y) - luma(x + 1, y)) > 90) ++steps;
    return steps;
}

struct PlaceCase {
    const char* scene;
    const char* lang;
};

class ScreenshotOfPlace : public Screenshot, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ScreenshotOfPlace, IsReachedAndShowsText) {
    Picture p;
    std::string log;
    const int code = Take(std::string("--scene ") + GetParam().scene + " --lang '" + GetParam().lang + "' --frames 3", &p, &log);
    if (code == kNoGraphics) GTEST_SKIP() << "no OpenGL context can be created here: " << log;
    ASSERT_EQ(code, 0) << log;
    ASSERT_EQ(p.width, 540);
    EXPECT_GT(ContrastSteps(p), 400) << "no text drawn";
}

INSTANTIATE_TEST_SUITE_P(Places, ScreenshotOfPlace,
                         ::testing::Values(PlaceCase{"Hall", "English"}, PlaceCase{"Hall", "Chinese (Simplified)"}),
                         [](const auto& info) { return std::string(info.param.scene) + (info.param.lang[0] == 'E' ? "English" : "Chinese"); });

bool IsCellWhite(const uint8_t* px) { return px[0] > 235 && px[1] > 235 && px[2] > 235; }

// Along a line of the picture from `at` in steps of `step`: how often it passes between
// a bench cell's white and anything else.
int CellEdges(const Picture& p, int x, int y, int dx, int dy, int count) {
    int edges = 0;
    for (int i = 1; i < count; ++i)
        if (IsCellWhite(p.at(x + (i - 1) * dx, y + (i - 1) * dy)) != IsCellWhite(p.at(x + i * dx, y + i * dy))) ++edges;
    return edges;
}

TEST_F(Screenshot, BattleIsReachedByPressingStartInTheHallAndShowsTheBenchAndText) {
    Picture p;
    std::string log;
    const int code = Take("--scene Battle --frames 10", &p, &log);
    if (code == kNoGraphics) GTEST_SKIP() << "no OpenGL context can be created here: " << log;
    ASSERT_EQ(code, 0) << log;
    ASSERT_EQ(p.width, 540);
    ASSERT_EQ(p.height, 960);
    // The bench fills the middle of the picture: four columns and six rows of white
    // cells with the board between them. Most lines across it pass the four columns'
    // edges; most lines down it pass the six rows' edges.
    const int top = p.height * 27 / 100, bottom = p.height * 68 / 100, left = p.width / 20, right = p.width * 19 / 20;
    int white = 0, samples = 0;
    for (int y = top; y < bottom; y += 3)
        for (int x = left; x < right; x += 3, ++samples) white += IsCellWhite(p.at(x, y));
    EXPECT_GT(white, samples / 2) << "the cells cover most of the bench: " << white << " of " << samples;
    EXPECT_LT(white, samples * 97 / 100) << "with the board showing between them";
    int across = 0, rows = 0, down = 0, columns = 0;
    for (int y = top; y < bottom; y += 5, ++rows) across += CellEdges(p, left, y, 1, 0, right - left) >= 6;
    for (int x = left; x < right; x += 5, ++columns) down += CellEdges(p, x, top, 0, 1, bottom - top) >= 10;
    EXPECT_GT(across, rows * 6 / 10) << across << " of " << rows << " lines across pass four columns of cells";
    EXPECT_GT(down, columns * 6 / 10) << down << " of " << columns << " lines down pass six rows of cells";
    EXPECT_GT(ContrastSteps(p), 400) << "no text drawn";
}

TEST_F(Screenshot, PicturesTheBoardAScenarioLeaves) {
    std::ofstream(dir_ / "ok.json") << R"({"level":1,"steps":[{"desk":0,"cell":[2,1]}]})";
    std::ofstream(dir_ / "bad.json") << R"({"level":1,"steps":[{"desk":7,"cell":[2,1]}]})";
    Picture p;
    std::string log;
    const int code = Take("--scenario '" + (dir_ / "ok.json").string() + "' --frames 1 --size 270x480", &p, &log);
    if (code == kNoGraphics) GTEST_SKIP() << "no OpenGL context can be created here: " << log;
    ASSERT_EQ(code, 0) << log;
    EXPECT_EQ(p.width, 270);
    EXPECT_EQ(Take("--scenario '" + (dir_ / "bad.json").string() + "'", &p, &log), 2);
    EXPECT_NE(log.find("--scenario"), std::string::npos) << log;
    EXPECT_NE(log.find("step 1"), std::string::npos) << "names the step that cannot be played: " << log;
}

TEST_F(Screenshot, RejectsAnUnknownLanguage) {
    Picture p;
    std::string log;
    const int code = Take("--scene Hall --lang Klingon", &p, &log);
    if (code == kNoGraphics) GTEST_SKIP() << "no OpenGL context can be created here: " << log;
    EXPECT_EQ(code, 2);
    EXPECT_NE(log.find("Klingon"), std::string::npos) << log;
    EXPECT_NE(log.find("Chinese (Simplified)"), std::string::npos) << "names the languages there are: " << log;
}

TEST_F(Screenshot, RejectsABadSizeAndAnUnknownScene) {
    Picture p;
    std::string log;
    EXPECT_EQ(Take("--size 300by400", &p, &log), 2);
    EXPECT_NE(log.find("--size"), std::string::npos) << log;
    EXPECT_EQ(Take("--scene Nowhere", &p, &log), 2);
    EXPECT_NE(log.find("Nowhere"), std::string::npos) << log;
}

TEST_F(Screenshot, HonoursTheRequestedSize) {
    Picture p;
    std::string log;
    const int code = Take("--scene Demo --frames 1 --size 300x400", &p, &log);
    if (code == kNoGraphics) GTEST_SKIP() << "no OpenGL context can be created here: " << log;
    ASSERT_EQ(code, 0) << log;
    EXPECT_EQ(p.width, 300);
    EXPECT_EQ(p.height, 400);
}

}  // namespace
#endif  // CB_HAVE_WINDOW
