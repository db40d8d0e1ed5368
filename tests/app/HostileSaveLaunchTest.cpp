// The game must start whatever the save file holds: every file of the public
// JSONTestSuite parsing corpus (valid JSON, invalid JSON and the undefined cases) is put
// in place of the player's save, and the headless game has to reach the hall, exit 0
// and keep the file's bytes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

fs::path CorpusDir() {
    // The shared test data sits beside the checkout (or beside the folder of worktrees).
    const fs::path suffix = fs::path("shared") / "testdata" / "JSONTestSuite" / "test_parsing";
    fs::path dir = fs::path(CB_SOURCE_DIR).parent_path();
    for (int up = 0; up < 2 && !dir.empty(); ++up, dir = dir.parent_path())
        if (fs::is_directory(dir / suffix)) return dir / suffix;
    return fs::path(CB_SOURCE_DIR).parent_path() / suffix;
}

std::vector<std::string> CorpusFiles() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(CorpusDir(), ec))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    if (names.empty()) names.push_back("");  // one case that reports the missing corpus
    return names;
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.empty() ? "corpus_missing" : info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_" + std::to_string(info.index);
}

class HostileSaveLaunch : public testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(HostileSaveLaunch, GameStartsAndKeepsTheFileAside) {
    if (GetParam().empty()) GTEST_SKIP() << "no JSONTestSuite corpus at " << CorpusDir();
    testing_support::TempDir temp;
    const fs::path users = temp / "data" / "CritterBench" / "users";
    fs::create_directories(users);
    fs::copy_file(CorpusDir() / GetParam(), users / "UserInfo.json");
    const fs::path err = temp / "stderr.txt";

    const std::string command = std::string("'") + CB_APP_PATH + "' --headless --frames 90 --data-dir '" +
                                (temp / "data").string() + "' --config-dir '" + (temp / "config").string() +
                                "' >/dev/null 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    const std::string log = testing_support::ReadFile(err);
    ASSERT_TRUE(WIFEXITED(status)) << "the game did not exit normally\n" << log;
    EXPECT_EQ(WEXITSTATUS(status), 0) << log;
    EXPECT_NE(log.find("scene Hall entered"), std::string::npos) << log;

    // The game left a save behind, and the file's bytes survive for recovery: a file that
    // is not a JSON object cannot be this record and is kept aside; an object is read as
    // the record, member by member, and kept as the backup of its repair.
    EXPECT_TRUE(fs::exists(users / "UserInfo.json"));
    const std::string original = testing_support::ReadFile(CorpusDir() / GetParam());
    const nlohmann::json parsed = nlohmann::json::parse(original, nullptr, false);
    const bool object = !parsed.is_discarded() && parsed.is_object();
    bool kept = testing_support::ReadFile(users / "UserInfo.json") == original;
    for (const auto& entry : fs::directory_iterator(users)) {
        const std::string name = entry.path().filename().string();
        if (name.find(object ? "before-repair" : "corrupt") != std::string::npos)
            kept = kept || testing_support::ReadFile(entry.path()) == original;
    }
    EXPECT_TRUE(kept) << "the original save bytes were lost";
}

INSTANTIATE_TEST_SUITE_P(JsonTestSuite, HostileSaveLaunch, testing::ValuesIn(CorpusFiles()), TestName);
