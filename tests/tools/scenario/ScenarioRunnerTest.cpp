#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ScenarioTestKit.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"

namespace game::tools {
namespace {

using namespace scenariotest;

TEST(ScenarioRunner, TwoRoundLevelIsWon) {
    std::vector<std::string> problems;
    engine::log::Capture capture([&](spdlog::level::level_enum level, const std::string& line) {
        if (level >= spdlog::level::warn && line.find("Dialog") != std::string::npos) problems.push_back(line);
    });
    const json out = Play("{" + Level("0,0,1,,0\\n1,1,1,,0\\n") + R"(,"layout":false,"board":[)" +
                         Tray(0, 0, Five("Udon")) + "," + Tray(4, 3, Five("Gigi")) +
                         R"(],"steps":[{"place":["Udon"],"cell":[1,0]},{"place":["Gigi"],"cell":[5,3]}]})");
    ASSERT_EQ(out["steps"].size(), 2u);
    const json& first = out["steps"][0];
    EXPECT_EQ(first["events"], json::array({"cleared Udon", "round 1"}));
    EXPECT_EQ(first["state"]["round"], 1);
    EXPECT_EQ(first["state"]["targets"], (json{{"Gigi", 1}}));
    EXPECT_EQ(first["state"]["result"], "playing");
    EXPECT_EQ(first["board"][0][0]["tray"], nullptr);
    const json& last = out["steps"][1];
    EXPECT_EQ(last["events"], json::array({"cleared Gigi", "won"}));
    EXPECT_EQ(last["state"]["result"], "won");
    EXPECT_EQ(last["state"]["reward"], 20);
    EXPECT_EQ(last["state"]["level"], 2);
    EXPECT_EQ(last["desk"].size(), 4u);
    // The round and level tips are the game's own dialogs, and the level's end waited for them.
    EXPECT_EQ(problems, std::vector<std::string>{});
}

// A finger that lets go over a cell no tray can take: the tray flies back to the desk.
TEST(ScenarioRunner, ATrayReleasedOverACellThatTakesNoTrayStaysOnTheDesk) {
    for (const char* taken : {R"({"cell":[2,1],"tray":["Gigi"]})", R"({"cell":[2,1],"obstacle":"Box","hits":2})",
                              R"({"cell":[2,1],"obstacle":"LockBox"})"}) {
        SCOPED_TRACE(taken);
        const json out = Play("{" + Level("0,0,9,,0\\n") + R"(,"layout":false,"board":[)" + taken +
                             R"(],"steps":[{"place":["Melon","Oscar"],"cell":[2,1]},{"desk":1,"cell":[5,3]}]})");
        const json& first = out["steps"][0];
        bool onDesk = false;
        for (const auto& tray : first["desk"]) onDesk = onDesk || tray == json::array({"Melon", "Oscar"});
        EXPECT_TRUE(onDesk);
        EXPECT_NE(first["board"][2][1]["tray"], json::array({"Melon", "Oscar"}));
        // The desk's own tray still lands where it is let go.
        EXPECT_EQ(out["steps"][1]["board"][5][3]["tray"], first["desk"][1]);
    }
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The run reads the scenario's own tables in place of the level's, and never writes the
// shipped ones.
TEST(ScenarioRunner, OwnTablesAreReadAndTheShippedTablesStayAsTheyAre) {
    const std::filesystem::path config = engine::AssetRegistry::DefaultAssetsDir() / "config";
    const std::string level = FileText(config / "Level_1.csv");
    const std::string layout = FileText(config / "Stuff_1.csv");
    const json out = Play("{" + Level("0,0,1,,0\\n") +
                         R"(,"stuff_table":"RowID,Col1,Col2,Col3,Col4\n1,Box|2,,,\n2,,,,\n3,,,,\n4,,,,\n5,,,,\n6,,,,\n",)"
                         R"("steps":[{"wait":0.2}]})");
    EXPECT_EQ(out["steps"][0]["board"][0][0]["obstacle"], (json{{"type", "Box"}, {"hits", 2}}));
    EXPECT_EQ(out["steps"][0]["state"]["targets"], (json{{"Udon", 1}}));
    EXPECT_EQ(FileText(config / "Level_1.csv"), level);
    EXPECT_EQ(FileText(config / "Stuff_1.csv"), layout);
}

// A run killed before it could clean up leaves its folder; the next run removes folders of
// processes that are gone and leaves those of live ones alone.
TEST(ScenarioRunner, FoldersOfKilledRunsAreRemovedByTheNextRun) {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::is_directory("/dev/shm", ec)
                                             ? std::filesystem::path("/dev/shm")
                                             : std::filesystem::temp_directory_path();
    const std::filesystem::path gone = parent / "critter-bench-scenario-2147483000-1";  // beyond any pid
    const std::filesystem::path live = parent / ("critter-bench-scenario-" + std::to_string(::getpid()) + "-1");
    std::filesystem::create_directories(gone / "data", ec);
    std::filesystem::create_directories(live, ec);
    Play(R"({"layout":false,"steps":[{"wait":0.2}]})");
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_TRUE(std::filesystem::exists(live));
    std::filesystem::remove_all(live, ec);
}

// A pair's carrier is what the finger picks up: its upper half lands where it is let go
// and its lower half one row nearer the player; with no row below, the pair stays.
TEST(ScenarioRunner, APairIsDraggedByItsCarrierOntoTheCellAndTheOneBelow) {
    // Three kinds, so the landed halves keep figures rather than clearing at once.
    const std::string level = Level("0,0,9,,1\\n0,1,9,,1\\n0,2,9,,1\\n") + R"(,"layout":false)";
    auto play = [&](int seed, const std::string& steps) {
        return Play("{" + level + R"(,"seed":)" + std::to_string(seed) + R"(,"steps":[)" + steps + "]}");
    };
    int seed = 1;
    for (; seed < 60; ++seed) {
        const json desk = play(seed, R"({"wait":0.2})")["steps"][0]["desk"];
        if (std::count(desk.begin(), desk.end(), nullptr) == 0) break;  // a pair takes two of the four places
    }
    ASSERT_LT(seed, 60) << "no first batch with a pair";
    // The slots as a {"desk": slot} step takes them: the pair's slot shows both halves.
    const json slots = play(seed, R"({"wait":0.2})")["steps"][0]["desk_slots"];
    ASSERT_EQ(slots.size(), 3u);
    int pairSlots = 0;
    for (const json& slot : slots) {
        if (!slot.is_object()) {
            EXPECT_TRUE(slot.is_array()) << slot;
            continue;
        }
        ++pairSlots;
        ASSERT_EQ(slot["pair"].size(), 2u);
        EXPECT_EQ(slot["pair"][0], slot["pair"][1]);  // both halves carry the same kinds
    }
    EXPECT_EQ(pairSlots, 1);
    int pairs = 0;
    for (int slot = 0; slot < 3; ++slot) {
        const std::string drag = R"({"desk":)" + std::to_string(slot) + R"(,"cell":[2,1]})";
        const json board = play(seed, drag)["steps"][0]["board"];
        if (board[3][1]["tray"].is_null()) continue;  // a single tray: nothing lands below
        ++pairs;
        EXPECT_NE(board[2][1]["tray"], nullptr);
        const json edge = play(seed, R"({"desk":)" + std::to_string(slot) + R"(,"cell":[5,1]})")["steps"][0];
        EXPECT_EQ(edge["board"][5][1]["tray"], nullptr);
        EXPECT_EQ(std::count(edge["desk"].begin(), edge["desk"].end(), nullptr), 0);
    }
    EXPECT_EQ(pairs, 1);
}

TEST(ScenarioRunner, BoxTakesThreeHitsFromClearsBesideIt) {
    const json out = Play("{" + Level("0,0,9,,0\\n") +
                         R"(,"layout":false,"board":[{"cell":[1,1],"obstacle":"Box","hits":3},)" +
                         Tray(2, 1, Five("Udon")) + "," + Tray(1, 0, Five("Gigi")) + "," + Tray(1, 2, Five("Melon")) +
                         R"(],"steps":[{"place":["Udon"],"cell":[3,1]},{"place":["Gigi"],"cell":[0,0]},)"
                         R"({"place":["Melon"],"cell":[0,2]}]})");
    const json& steps = out["steps"];
    EXPECT_EQ(steps[0]["board"][1][1]["obstacle"], (json{{"type", "Box"}, {"hits", 2}}));
    EXPECT_EQ(steps[1]["board"][1][1]["obstacle"], (json{{"type", "Box"}, {"hits", 1}}));
    EXPECT_EQ(steps[2]["board"][1][1]["obstacle"], nullptr);
    // A hit lands half a second after the clear beside the box, before that clear is
    // reported (1.5 s): events come in the order they happen.
    EXPECT_EQ(Events(out), (std::vector<std::string>{"box hit 1,1", "cleared Udon", "box hit 1,1", "cleared Gigi",
                                                     "removed Box", "cleared Melon"}));
    EXPECT_EQ(steps[2]["state"]["removals"], 4);
}

TEST(ScenarioRunner, GrassGoesWithTheTrayClearedOnIt) {
    // The layout table asks for the grass the level's target counts; the board itself is the scenario's.
    const json out = Play("{" + Level("0,102,1,,0\\n0,0,9,,0\\n") +
                         R"(,"stuff_table":"RowID,Col1,Col2,Col3,Col4\n4,,,,Grass|1\n","layout":false,)" +
                         R"("board":[{"cell":[3,3],"obstacle":"Grass"},)" + Tray(3, 3, Five("Udon")) +
                         R"(],"steps":[{"place":["Udon"],"cell":[4,3]}]})");
    const json& step = out["steps"][0];
    EXPECT_EQ(step["board"][3][3]["obstacle"], nullptr);
    EXPECT_EQ(step["state"]["targets"], (json{{"Udon", 8}}));
    EXPECT_EQ(Events(out), (std::vector<std::string>{"removed Grass", "cleared Udon"}));
}

TEST(ScenarioRunner, LockBoxOpensForKeysAndTheKeysVanish) {
    const json out = Play("{" + Level("0,0,9,,0\\n") +
                         R"(,"layout":false,"board":[{"cell":[0,3],"obstacle":"LockBox"},)" + Tray(3, 0, Five("Key")) +
                         "," + Tray(5, 3, json::array({"Udon", "Key"})) +
                         R"(],"steps":[{"place":["Key"],"cell":[4,0]}]})");
    const json& step = out["steps"][0];
    EXPECT_EQ(step["board"][0][3]["obstacle"], nullptr);
    EXPECT_EQ(step["board"][5][3]["tray"], json::array({"Udon"}));
    for (const auto& tray : step["desk"]) {
        if (tray.is_null()) continue;
        for (const auto& kind : tray) EXPECT_NE(kind, "Key");
    }
    EXPECT_EQ(Events(out), (std::vector<std::string>{"cleared Key", "lockbox opened 0,3"}));
}

TEST(ScenarioRunner, HammerAndRocketEmptyCellsAndColumns) {
    std::string board;
    for (int r = 0; r < 6; ++r) board += Tray(r, 2, json::array({"Udon", "Gigi"})) + ",";
    board += Tray(4, 0, json::array({"Melon"}));
    const json out = Play("{" + Level("0,0,9,,0\\n") + R"(,"layout":false,"coins":1000,"props":{"OneRemove":1,"ColumnRemove":0},)" +
                         R"("board":[)" + board + R"(],"steps":[{"hammer":[4,0]},{"rocket":2}]})");
    const json& steps = out["steps"];
    EXPECT_EQ(steps[0]["board"][4][0]["tray"], nullptr);
    EXPECT_EQ(steps[0]["state"]["coins"], 1000);  // the owned hammer is free
    for (int r = 0; r < 6; ++r) EXPECT_EQ(steps[1]["board"][r][2]["tray"], nullptr) << r;
    EXPECT_EQ(steps[1]["state"]["coins"], 800);
}

TEST(ScenarioRunner, EndlessLevelPaysTwentyPerRemoval) {
    const json out = Play("{" + Level("") + R"(,"layout":false,"board":[)" + Tray(0, 0, Five("Udon")) + "," +
                         Tray(5, 3, Five("Gigi")) +
                         R"(],"steps":[{"place":["Udon"],"cell":[1,0]},{"place":["Gigi"],"cell":[4,3]}]})");
    const json& last = out["steps"][1]["state"];
    EXPECT_EQ(last["mode"], "Endless");
    EXPECT_EQ(last["rounds"], 0);
    EXPECT_EQ(last["reward"], 40);
    EXPECT_EQ(last["result"], "playing");
}

TEST(ScenarioRunner, FullBoardOffersTheReviveWhichClearsTheCentreOrIsDeclined) {
    std::string board;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c)
            if (r || c) board += (board.empty() ? "" : ",") + Tray(r, c, json::array({"Udon", "Gigi", "Melon"}));
    const std::string scenario = "{" + Level("0,0,9,,0\\n") + R"(,"layout":false,"coins":1000,"board":[)" + board +
                                 R"(],"steps":[{"place":["Nicholas"],"cell":[0,0]})";
    const json offered = Play(scenario + "]}");
    EXPECT_EQ(offered["steps"][0]["state"]["result"], "revive");
    EXPECT_EQ(Events(offered), std::vector<std::string>{"revive offered"});
    const int stamina = offered["steps"][0]["state"]["stamina"];

    const json revived = Play(scenario + R"(,{"revive":true}]})");
    const json& after = revived["steps"][1];
    EXPECT_EQ(after["state"]["result"], "playing");
    for (auto [r, c] : {std::pair{2, 1}, {2, 2}, {3, 1}, {3, 2}}) EXPECT_EQ(after["board"][r][c]["tray"], nullptr);
    EXPECT_NE(after["board"][1][1]["tray"], nullptr);

    const json declined = Play(scenario + R"(,{"decline":true}]})");
    EXPECT_EQ(declined["steps"][1]["state"]["stamina"], stamina - 1);
    EXPECT_EQ(declined["steps"][1]["state"]["result"], "lost");
    EXPECT_EQ(Events(declined), (std::vector<std::string>{"revive offered", "lost"}));
    EXPECT_THROW(Play(R"({"steps":[{"revive":true}]})"), ScenarioError);
}

}  // namespace
}  // namespace game::tools
