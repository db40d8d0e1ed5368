/*
 * Feeds scenario JSON text to ReadScenario and checks what comes back, without running a game. One
 * test reads a full scenario and compares its fields and steps, one reads an empty object for the
 * defaults, and one walks a table of bad inputs that must end in a ScenarioError. The tests share
 * no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "tools/scenario/Scenario.h"

namespace game::tools {
namespace {

TEST(ScenarioReader, ReadsEveryMemberAndStepKind) {
    // Cell 1,2 is listed twice on purpose: a tray and Grass may share a cell, whereas two
    // obstacles on one cell are refused as "cell given twice".
    const Scenario s = ReadScenario(R"({"level":3,"level_table":"L","stuff_table":"S","seed":-7,"coins":500,
        "props":{"OneRemove":2},"guide":true,"layout":false,
        "board":[{"cell":[1,2],"tray":["Udon","Key"]},{"cell":[1,2],"obstacle":"Grass"},{"cell":[0,0],"obstacle":"Box","hits":3}],
        "steps":[{"place":["Gigi"],"cell":[5,3]},{"desk":2,"cell":[0,1]},{"hammer":[2,2]},{"rocket":3},
                 {"refresh":true},{"revive":true},{"decline":true},{"restart":true},{"wait":1.5}]})");
    EXPECT_EQ(s.level, 3);
    EXPECT_EQ(s.levelTable, "L");
    EXPECT_EQ(s.seed, -7);
    EXPECT_EQ(s.coins, 500);
    EXPECT_EQ(s.props.at(PropType::OneRemove), 2);
    EXPECT_TRUE(s.guide);
    EXPECT_FALSE(s.layout);
    // Stops the test here if the count is off, since the lines below index into the board.
    ASSERT_EQ(s.board.size(), 3u);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(s.board[0].tray, (std::vector<DrinkType>{DrinkType::Udon, DrinkType::Key}));
    EXPECT_EQ(s.board[2].obstacle, StuffType::Box);
    EXPECT_EQ(s.board[2].hits, 3);
    using K = ScenarioStep::Kind;
    std::vector<K> kinds;
    for (const auto& step : s.steps) kinds.push_back(step.kind);
    // Steps keep the order they were written in; the indexes below rely on it, so steps[3] is the
    // rocket and steps[8] the wait.
    EXPECT_EQ(kinds, (std::vector<K>{K::Place, K::Desk, K::Hammer, K::Rocket, K::Refresh, K::Revive, K::Decline,
                                     K::Restart, K::Wait}));
    EXPECT_EQ(s.steps[1].slot, 2);
    EXPECT_EQ(s.steps[1].cell, (GridIndex{0, 1}));
    EXPECT_EQ(s.steps[3].column, 3);
    EXPECT_DOUBLE_EQ(s.steps[8].seconds, 1.5);
}

TEST(ScenarioReader, DefaultsWhenEmpty) {
    const Scenario s = ReadScenario("{}");
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(s.seed, 1);
    EXPECT_FALSE(s.coins);
    EXPECT_FALSE(s.guide);
    // The layout is on unless the scenario turns it off, the opposite of the guide.
    EXPECT_TRUE(s.layout);
    EXPECT_TRUE(s.steps.empty());
}

TEST(ScenarioReader, RefusesMalformedInputWithOneLine) {
    struct Case {
        const char* json;
        const char* message;
    };
    for (const Case& c : {
             // Messages count entries from 1 while cells, desks and columns count from 0. The wait
             // of 2e308 is beyond a double's range (about 1.8e308), so it fails in parsing, before
             // the check on seconds.
             Case{"[1", "not JSON"},
             Case{R"({"steps":[{"wait":2e308}]})", "not JSON"},
             Case{"[]", "scenario: must be an object"},
             Case{R"({"levle":2})", "scenario: unknown member \"levle\""},
             Case{R"({"level":0})", "level: must be from 1 to 9999"},
             Case{R"({"level":1.5})", "level: must be a whole number"},
             Case{R"({"props":{"Bomb":1}})", "props: unknown member \"Bomb\""},
             Case{R"({"board":[{"cell":[6,0],"tray":["Udon"]}]})", "board 1 cell row: must be from 0 to 5"},
             Case{R"({"board":[{"cell":[0,0]}]})", "board 1: needs exactly one of \"tray\" and \"obstacle\""},
             Case{R"({"board":[{"cell":[0,0],"tray":["Box"]}]})", "board 1 tray: no figure kind named \"Box\""},
             Case{R"({"board":[{"cell":[0,0],"tray":[]}]})", "board 1 tray: must list 1 to 6 kind names"},
             Case{R"({"board":[{"cell":[0,0],"obstacle":"Tray"}]})", "board 1 obstacle: must be"},
             Case{R"({"board":[{"cell":[0,0],"obstacle":"Box"},{"cell":[0,0],"obstacle":"Grass"}]})",
                  "board 2: cell given twice"},
             Case{R"({"steps":[{"jump":1}]})", "step 1: is no known step"},
             Case{R"({"steps":[{"place":["Udon"]}]})", "step 1: needs \"cell\""},
             Case{R"({"steps":[{"desk":3,"cell":[0,0]}]})", "step 1 desk: must be from 0 to 2"},
             Case{R"({"steps":[{"rocket":4}]})", "step 1 rocket: must be from 0 to 3"},
             Case{R"({"steps":[{"wait":-1}]})", "step 1 wait: must be a number of seconds"},
             Case{R"({"steps":[{"refresh":false}]})", "step 1 refresh: must be true"},
             Case{R"({"steps":[{"hammer":[0,0],"rocket":1}]})", "step 1: unknown member \"rocket\""},
         }) {
        // Reaching the line after the call means nothing was thrown, which fails the case but lets
        // the remaining ones run.
        try {
            ReadScenario(c.json);
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const ScenarioError& e) {
            const std::string what = e.what();
            // Searching backwards from position 0 can match only at the start, so the table may
            // give just the beginning of a message, such as "board 1 obstacle: must be".
            EXPECT_EQ(what.rfind(c.message, 0), 0u) << c.json << " -> " << what;
            EXPECT_EQ(what.find('\n'), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace game::tools
