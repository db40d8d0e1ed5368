// The real game killed on the win screen: critter-bench plays a scenario whose level is
// won by its first step and then stays on the end dialog; the moment the victory shows
// in its save, the process is killed (SIGKILL, no clean-up of any kind). The coins the
// level paid must be in that save, with the next level.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "TempDir.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// One round of one group: the first step clears it and wins. The waits hold the game
// on the end dialog far longer than the test needs.
json WonAtOnce(bool holdOnTheEndDialog) {
    json five = json::array({"Udon", "Udon", "Udon", "Udon", "Udon"});
    json steps = json::array({json{{"place", json::array({"Udon"})}, {"cell", {1, 0}}}});
    if (holdOnTheEndDialog)
        for (int i = 0; i < 20; ++i) steps.push_back(json{{"wait", 3600}});
    return json{{"coins", 50},
                {"level_table", "TargetId,DrinkId,DrinkGroupNum,DrinkNumPerTray,GenerateDoubleTray\n0,0,1,,0\n"},
                {"layout", false},
                {"board", json::array({json{{"cell", {0, 0}}, {"tray", five}}})},
                {"steps", steps}};
}

// The save of the scenario run of process `pid`: the runner keeps it in a folder of
// its own named after its process, in memory when it can.
std::optional<fs::path> RunSave(pid_t pid) {
    const std::string prefix = "critter-bench-scenario-" + std::to_string(pid) + "-";
    for (const fs::path& parent : {fs::path("/dev/shm"), fs::temp_directory_path()}) {
        std::error_code ec;
        for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().filename().string().rfind(prefix, 0) == 0)
                return it->path() / "data" / "CritterBench" / "users" / "UserInfo.json";
    }
    return std::nullopt;
}

std::optional<json> ReadJson(const fs::path& file) {
    const json doc = json::parse(testing_support::ReadFile(file), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    return doc;
}

class KilledOnWinScreenTest : public testing::Test {
protected:
    testing_support::TempDir temp;

    fs::path Scenario(const json& scenario) {
        const fs::path file = temp / "scenario.json";
        std::ofstream(file) << scenario.dump();
        return file;
    }
    // critter-bench scenario FILE in the background, its output thrown away.
    static pid_t Spawn(const fs::path& file) {
        const pid_t pid = fork();
        if (pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execl(CB_APP_PATH, CB_APP_PATH, "scenario", file.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        return pid;
    }
    // The reward the level pays, from a whole run of the same win.
    int Reward() {
        const std::string command =
            std::string("'") + CB_APP_PATH + "' scenario '" + Scenario(WonAtOnce(false)).string() + "'";
        FILE* pipe = popen(command.c_str(), "r");
        std::string out;
        char buf[4096];
        for (size_t n; pipe && (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
        if (pipe) pclose(pipe);
        const json doc = json::parse(out, nullptr, false);
        if (doc.is_discarded() || !doc.contains("steps")) return -1;
        return doc["steps"][0]["state"]["reward"].get<int>();
    }
};

TEST_F(KilledOnWinScreenTest, TheSaveKeepsTheRewardAndTheNextLevel) {
    const int reward = Reward();
    ASSERT_GT(reward, 0) << "the winning step did not win";

    const pid_t child = Spawn(Scenario(WonAtOnce(true)));
    ASSERT_GT(child, 0);
    std::optional<fs::path> save;
    std::optional<json> won;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!won && std::chrono::steady_clock::now() < deadline) {
        if (!save) save = RunSave(child);
        if (save && fs::exists(*save))
            if (auto doc = ReadJson(*save); doc && doc->value("CurLevel", 0) == 2) won = doc;
        if (!won) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // On the end dialog a while longer, as a player looking at the reward.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(won) << "the level was never won in the save";
    EXPECT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed on the end dialog";

    const std::optional<json> after = ReadJson(*save);
    ASSERT_TRUE(after) << testing_support::ReadFile(*save);
    EXPECT_EQ((*won)["CoinNum"], 50 + reward) << "the save that moved to the next level holds the reward too";
    EXPECT_EQ((*after)["CoinNum"], 50 + reward);
    EXPECT_EQ((*after)["CurLevel"], 2);
    EXPECT_EQ((*after)["HighestLevelReached"], 2);
    std::error_code ec;
    fs::remove_all(save->parent_path().parent_path().parent_path().parent_path(), ec);  // the killed run's folder
}

}  // namespace
