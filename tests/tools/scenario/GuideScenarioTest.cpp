// The first-level guide through the scenario runner: restarted, lost or revived while it
// is open, the level has one guide at most, a fresh one when it starts again.
#include <gtest/gtest.h>

#include "ScenarioTestKit.h"

namespace game::tools {
namespace {

using namespace scenariotest;

TEST(GuideScenario, ALevelRestartedOrLostUnderItsGuideHasOneGuideAtMost) {
    // Every cell but (5, 1) holds a box: the guide's first drop fills the bench.
    std::string boxes;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) {
            if (r == 5 && c == 1) continue;
            if (!boxes.empty()) boxes += ',';
            boxes += json{{"cell", {r, c}}, {"obstacle", "Box"}, {"hits", 3}}.dump();
        }
    struct Case {
        const char* name;
        std::string scenario;
        std::vector<int> guides;  // after each step
        std::vector<std::string> results;
    };
    const std::string start = R"({"level":1,"guide":true,"coins":600,)";
    const std::string crowded = start + R"("layout":false,"board":[)" + boxes + R"(],"steps":[{"desk":0,"cell":[5,1]},)";
    const std::vector<Case> cases{
        {"restarted while playing", start + R"("steps":[{"desk":0,"cell":[2,0]},{"restart":true}]})", {1, 1},
         {"playing", "playing"}},
        {"lost, then started again", crowded + R"({"restart":true}]})", {0, 1}, {"revive", "playing"}},
        {"lost, then revived", crowded + R"({"revive":true},{"desk":1,"cell":[2,1]}]})", {0, 0, 0},
         {"revive", "playing", "playing"}},
    };
    json out;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out = Play(c.scenario);
        ASSERT_EQ(out["steps"].size(), c.guides.size());
        for (size_t i = 0; i < c.guides.size(); ++i) {
            EXPECT_EQ(out["steps"][i]["state"]["guides"], c.guides[i]) << "step " << i + 1;
            EXPECT_EQ(out["steps"][i]["state"]["result"], c.results[i]) << "step " << i + 1;
        }
    }
    // Revived (the last case), the level plays on without the guide: the next drop lands
    // on a cleared cell.
    EXPECT_FALSE(out["steps"].back()["board"][2][1]["tray"].is_null());
}

}  // namespace
}  // namespace game::tools
