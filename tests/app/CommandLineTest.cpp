/*
 * Covers the program's command line: a short headless run, the version text and the refusal of bad
 * options. RunApp goes through the shell and returns the exit code with both output streams
 * merged, so a test can count lines whichever stream they came from.
 */
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

struct Run {
    int code;
    std::string out;  // stdout and stderr
};

Run RunApp(const std::string& args) {
    const std::string cmd = std::string(CB_APP_PATH) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 512> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    const int status = pclose(p);
    // pclose returns a wait status, not an exit code; a program ended by a signal becomes -1,
    // which no expected code matches.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(CommandLine, HeadlessRunOfThreeHundredFramesExitsCleanly) {
    testing_support::TempDir dir;
    const auto r = RunApp("--headless --frames 300 --seed 7 --data-dir " + (dir / "d").string() + " --config-dir " +
                          (dir / "c").string());
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST(CommandLine, VersionPrintsTheName) {
    const auto r = RunApp("--version");
    EXPECT_EQ(r.code, 0);
    // "critter-bench " is 14 characters long, so index 14 below is the first character of the
    // version.
    ASSERT_EQ(r.out.rfind("critter-bench ", 0), 0u) << r.out;
    EXPECT_TRUE(isdigit(static_cast<unsigned char>(r.out[14]))) << r.out;
}

TEST(CommandLine, BadArgumentsGiveOneLineAndExitCodeTwo) {
    // The last entry is an option whose value is missing.
    for (const char* args : {"--frames -3", "--frames lots", "--seed x", "--no-such-option", "--data-dir"}) {
        const auto r = RunApp(args);
        EXPECT_EQ(r.code, 2) << args << ": " << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << args << ": " << r.out;
        EXPECT_EQ(r.out.rfind("critter-bench: ", 0), 0u) << r.out;
    }
}

}  // namespace
