// The rules that keep a level fair, played through the scenario runner: a win is a win,
// every key opens a box, the desk always deals, nothing acts after the end.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScenarioTestKit.h"

namespace game::tools {
namespace {

using namespace scenariotest;

// Every cell but those in `free` holds a tray of kinds that never sort into a group here.
std::string FilledBoard(const std::vector<std::pair<int, int>>& free, const std::string& extra = "") {
    std::string board = extra;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::find(free.begin(), free.end(), std::pair{r, c}) == free.end() &&
                board.find(json::array({r, c}).dump()) == std::string::npos)
                board += (board.empty() ? "" : ",") + Tray(r, c, json::array({"Melon", "Oscar", "Vivi"}));
    return board;
}

// The seed whose first batch deals a pair for `scenario` (the part before its steps).
int SeedWithAPair(const std::string& scenario) {
    for (int seed = 1; seed < 80; ++seed) {
        const json desk =
            Play(scenario + R"(,"seed":)" + std::to_string(seed) + R"(,"steps":[{"wait":0.1}]})")["steps"][0]["desk"];
        if (std::count(desk.begin(), desk.end(), nullptr) == 0) return seed;  // a pair takes two of the four places
    }
    return -1;
}

struct WinCase {
    const char* name;
    bool pair;           // the desk's first batch must deal a pair; "SLOT" in the steps is a single tray's
    std::string before;  // the scenario up to its steps
    std::string steps;
};

std::string WithSlot(std::string steps, int slot) {
    if (const size_t at = steps.find("SLOT"); at != std::string::npos) steps.replace(at, 4, std::to_string(slot));
    return steps;
}

// The drop that meets the last target wins, whatever the bench looks like by the time the
// clear has been counted: a full bench, a pair on the desk that fits nowhere, a level
// revived before.
TEST(FairPlay, TheDropThatMeetsTheLastTargetWins) {
    const std::string nearlyFull = FilledBoard({{5, 3}}, Tray(4, 3, Five("Udon")));
    const std::string fullForRevive = FilledBoard({{0, 0}}, Tray(1, 2, Five("Nicholas")));
    const std::vector<WinCase> cases{
        {"full bench", false, "{" + Level("0,0,1,,0\\n") + R"(,"layout":false,"board":[)" + nearlyFull + "]",
         R"({"place":["Udon","Gigi"],"cell":[5,3]})"},
        // The desk deals trays of three Udon: with the five beside the cell, one group clears
        // and two stay, and the column's only free cell is the cleared one.
        {"stranded pair", true, "{" + Level("0,0,1,,1\\n") + R"(,"layout":false,"board":[)" + nearlyFull + "]",
         R"({"desk":SLOT,"cell":[5,3]})"},
        {"after a revive", false,
         "{" + Level("0,3,1,,0\\n") + R"(,"layout":false,"coins":1000,"board":[)" + fullForRevive + "]",
         R"({"place":["Udon"],"cell":[0,0]},{"revive":true},{"place":["Nicholas"],"cell":[2,2]})"},
    };
    for (const WinCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string before = c.before;
        if (c.pair) {
            const int seed = SeedWithAPair(before);
            ASSERT_GT(seed, 0) << "no first batch with a pair";
            before += R"(,"seed":)" + std::to_string(seed);
        }
        json out;
        for (int slot = 0; slot < 3; ++slot) {  // the pair's slot takes no drop onto the last row
            out = Play(before + R"(,"steps":[)" + WithSlot(c.steps, slot) + "]}");
            const std::vector<std::string> events = Events(out);
            if (std::find(events.begin(), events.end(), "refused place") == events.end()) break;
        }
        const json& last = out["steps"].back();
        EXPECT_EQ(last["state"]["result"], "won");
        EXPECT_EQ(last["state"]["level"], 2);
        EXPECT_GT(last["state"]["reward"], 0);
        const std::vector<std::string> events = Events(out);
        EXPECT_EQ(events.back(), "won");
        EXPECT_EQ(std::count(events.begin(), events.end(), "won"), 1);
        if (std::string(c.name) != "after a revive") {
            EXPECT_EQ(std::count(events.begin(), events.end(), "revive offered"), 0);
        }
    }
}

std::vector<std::string> Opened(const std::vector<std::string>& events) {
    std::vector<std::string> opened;
    for (const std::string& e : events)
        if (e.starts_with("lockbox opened ")) opened.push_back(e.substr(15));
    return opened;
}

bool HasKey(const json& kinds) {
    return kinds.is_array() && std::find(kinds.begin(), kinds.end(), "Key") != kinds.end();
}

// Each cleared key group opens a lock box of its own, nearest first.
TEST(FairPlay, EveryKeyGroupOpensItsOwnLockBox) {
    const std::string boxes = R"({"cell":[0,0],"obstacle":"LockBox"},{"cell":[0,3],"obstacle":"LockBox"},)"
                              R"({"cell":[5,0],"obstacle":"LockBox"},)";
    struct Case {
        const char* name;
        std::string board;
        std::string steps;
    };
    const std::vector<Case> cases{
        // Twelve keys around (3,1): two groups clear from one drop.
        {"two groups in one drop", Tray(3, 0, Five("Key")) + "," + Tray(3, 2, Five("Key")),
         R"({"place":["Key","Key"],"cell":[3,1]})"},
        {"two groups in two drops", Tray(4, 0, Five("Key")) + "," + Tray(1, 0, Five("Key")),
         R"({"place":["Key"],"cell":[4,1]},{"place":["Key"],"cell":[1,1]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const json out = Play("{" + Level("0,1,9,,0\\n") + R"(,"layout":false,"board":[)" + boxes + c.board +
                             R"(],"steps":[)" + c.steps + "]}");
        const std::vector<std::string> events = Events(out);
        EXPECT_EQ(std::count(events.begin(), events.end(), "cleared Key"), 2);
        std::vector<std::string> opened = Opened(events);
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_NE(opened[0], opened[1]);
        const json& board = out["steps"].back()["board"];
        int closed = 0;
        for (auto [r, col] : {std::pair{0, 0}, {0, 3}, {5, 0}}) closed += !board[r][col]["obstacle"].is_null();
        EXPECT_EQ(closed, 1);
    }
}

// With no closed lock box left, however the last one went, keys stop: none is dealt and
// those on the desk and the bench go.
TEST(FairPlay, KeysStopOnceNoLockBoxIsLeftClosed) {
    struct Case {
        const char* name;
        std::string board;
        std::string steps;
    };
    std::string full;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c)
            if ((r || c) && !(r == 2 && c == 1) && !(r == 4 && c == 0))
                full += Tray(r, c, json::array({"Udon", "Gigi", "Melon"})) + ",";
    const std::vector<Case> cases{
        {"struck by the hammer", R"({"cell":[0,3],"obstacle":"LockBox"},)", R"({"hammer":[0,3]})"},
        {"struck by the rocket", R"({"cell":[0,3],"obstacle":"LockBox"},)", R"({"rocket":3})"},
        {"cleared by the revive", R"({"cell":[2,1],"obstacle":"LockBox"},)" + full,
         R"({"place":["Nicholas"],"cell":[0,0]},{"revive":true})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const json out = Play("{" + Level("0,0,9,,0\\n0,1,9,,0\\n") +
                             R"(,"layout":false,"coins":5000,"props":{"OneRemove":1,"ColumnRemove":1},"board":[)" +
                             c.board + Tray(4, 0, json::array({"Udon", "Key"})) + R"(],"steps":[)" + c.steps +
                             R"(,{"refresh":true},{"refresh":true}]})");
        const json& after = out["steps"][out["steps"].size() - 3];
        EXPECT_EQ(after["board"][4][0]["tray"], json::array({"Udon"}));
        for (const json& step : {after, out["steps"][out["steps"].size() - 2], out["steps"].back()})
            for (const auto& tray : step["desk"]) EXPECT_FALSE(HasKey(tray)) << tray;
    }
}

// Whatever the table's tray sizes, the desk deals trays of one to six figures, never six
// of one kind, and deals again whenever it empties; sizes no tray can have are refused
// when the level loads, so such a level is never played.
TEST(FairPlay, TheDeskAlwaysDealsPlayableTrays) {
    struct Case {
        const char* sizes;
        bool refused;
    };
    for (const Case& c : {Case{"6|1", false}, Case{"1|0.5,6|0.5", false}, Case{"0|1", true}, Case{"9|1", true},
                          Case{"-2|1", true}}) {
        SCOPED_TRACE(c.sizes);
        std::string steps = R"({"wait":0.1})";
        for (int i = 0; i < 12; ++i)
            steps += R"(,{"desk":)" + std::to_string(i % 3) + R"(,"cell":[)" + std::to_string(i / 4) + "," +
                     std::to_string(i % 4) + "]}";
        const std::string scenario = "{" + Level("0,0,9,\\\"" + std::string(c.sizes) + "\\\",0\\n0,1,9,,0\\n") +
                                     R"(,"layout":false,"steps":[)" + steps + "]}";
        if (c.refused) {
            try {
                Play(scenario);
                ADD_FAILURE() << "the level was played";
            } catch (const ScenarioError& e) {
                EXPECT_NE(std::string(e.what()).find("DrinkNumPerTray"), std::string::npos) << e.what();
            }
            continue;
        }
        const json out = Play(scenario);
        int lastDealt = 0;
        for (const json& step : out["steps"]) {
            const json& desk = step["desk"];
            if (step["state"]["result"] != "playing") break;
            EXPECT_GT(std::count_if(desk.begin(), desk.end(), [](const json& t) { return !t.is_null(); }), 0);
            for (const json& tray : desk) {
                if (tray.is_null()) continue;
                EXPECT_GE(tray.size(), 1u);
                EXPECT_LE(tray.size(), 6u);
                if (tray.size() == 6u) {
                    EXPECT_NE(std::count(tray.begin(), tray.end(), tray[0]), 6) << tray;
                }
            }
            EXPECT_GE(step["state"]["dealt"].get<int>(), lastDealt);
            lastDealt = step["state"]["dealt"];
        }
        EXPECT_GE(lastDealt, 12);
    }
}

// Once the level has ended (won, or a revive on offer), props and drops are refused and
// nothing on the bench, in the purse or among the props changes.
TEST(FairPlay, NothingActsAfterTheEnd) {
    std::string full;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c)
            if (r || c) full += (full.empty() ? "" : ",") + Tray(r, c, json::array({"Udon", "Gigi", "Melon"}));
    const std::string won = "{" + Level("0,0,1,,0\\n") + R"(,"layout":false,"board":[)" + Tray(0, 0, Five("Udon")) +
                            R"(],"steps":[{"place":["Udon"],"cell":[1,0]})";
    const std::string revive = "{" + Level("0,0,9,,0\\n") + R"(,"layout":false,"board":[)" + full +
                               R"(],"steps":[{"place":["Nicholas"],"cell":[0,0]})";
    struct Case {
        const char* step;
        const char* refused;
    };
    for (const std::string& ended : {won, revive})
        for (const Case& c : {Case{R"({"hammer":[2,2]})", "refused prop"}, Case{R"({"rocket":1})", "refused prop"},
                              Case{R"({"refresh":true})", "refused prop"},
                              Case{R"({"place":["Udon"],"cell":[3,3]})", "refused place"},
                              Case{R"({"desk":0,"cell":[3,3]})", "refused place"}}) {
            SCOPED_TRACE(std::string(ended == won ? "won: " : "revive offered: ") + c.step);
            const std::string props = R"("coins":900,"props":{"Refresh":1,"OneRemove":1,"ColumnRemove":1},)";
            const std::string scenario = "{" + props + ended.substr(1);
            const json out = Play(scenario + "," + c.step + "]}");
            const json& before = out["steps"][0];
            const json& after = out["steps"][1];
            EXPECT_EQ(after["events"], json::array({c.refused}));
            EXPECT_EQ(after["board"], before["board"]);
            EXPECT_EQ(after["desk"], before["desk"]);
            EXPECT_EQ(after["state"], before["state"]);
        }
}

// A restart starts the level afresh the way a player does, from wherever it stands.
TEST(FairPlay, ARestartStartsTheLevelAgainFromWhereverItStands) {
    std::string full;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c)
            if (r || c) full += (full.empty() ? "" : ",") + Tray(r, c, json::array({"Udon", "Gigi", "Melon"}));
    struct Case {
        const char* name;
        std::string scenario;
        int stamina;  // spent by the way out
    };
    const std::string level = "{" + Level("0,0,9,,0\\n") + R"(,"layout":false)";
    const std::vector<Case> cases{
        {"while playing", level + R"(,"steps":[{"wait":0.1},{"restart":true}]})", 1},
        {"on a revive offer", level + R"(,"board":[)" + full + R"(],"steps":[{"place":["Nicholas"],"cell":[0,0]},)" +
                                  R"({"restart":true}]})",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const json out = Play(c.scenario);
        const json& before = out["steps"][0];
        const json& after = out["steps"][1];
        EXPECT_EQ(after["state"]["result"], "playing");
        EXPECT_EQ(after["state"]["level"], 1);
        EXPECT_EQ(after["state"]["removals"], 0);
        EXPECT_EQ(after["state"]["stamina"], before["state"]["stamina"].get<int>() - c.stamina);
        EXPECT_EQ(after["state"]["dealt"], 3);
        EXPECT_EQ(after["state"]["guides"], 0);
        for (const auto& row : after["board"])
            for (const auto& cell : row) EXPECT_TRUE(cell["tray"].is_null());
    }
}

}  // namespace
}  // namespace game::tools
