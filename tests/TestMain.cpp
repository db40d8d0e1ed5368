#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

// Each test starts from empty folders, whether CTest runs it alone or the binary runs
// them all: what one test saved (preferences, progress) must not shape the next.
class FreshFoldersPerTest : public testing::EmptyTestEventListener {
public:
    explicit FreshFoldersPerTest(std::filesystem::path scratch) : scratch_(std::move(scratch)) {}
    void OnTestEnd(const testing::TestInfo&) override {
        std::error_code ec;
        std::filesystem::remove_all(scratch_, ec);
    }

private:
    std::filesystem::path scratch_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::log::Init();
    // Tests never write into the real home: every engine's folders default to a scratch
    // folder of this run unless the caller chose one.
    const auto scratch = std::filesystem::temp_directory_path() / ("cb-tests-" + std::to_string(getpid()));
    testing::UnitTest::GetInstance()->listeners().Append(new FreshFoldersPerTest(scratch));
    setenv("CB_DATA_DIR", (scratch / "data").c_str(), 0);
    setenv("CB_CONFIG_DIR", (scratch / "config").c_str(), 0);
    // The game follows the machine's language; tests start from a machine that names
    // none (English), whatever the machine running them uses. Tests of other languages
    // set them on the engine's device or on the command line's environment.
    setenv("LANG", "C.UTF-8", 1);
    unsetenv("LANGUAGE");
    // Only warnings and errors: tests assert on those, and info lines are noise here.
    spdlog::set_level(spdlog::level::warn);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
    return result;
}
