/*
 * Checks a store of typed preferences kept in memory and written to a JSON file by Save. A second
 * Preferences on the same path shows what really reached the disk. Content that cannot be used, or
 * is too large, is moved aside with a warning; something that is not a file stays where it is and
 * makes Save fail. In both cases the getters answer with the caller's defaults, and values set
 * afterwards remain available in memory.
 */
#include "engine/platform/Preferences.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/core/Log.h"

using engine::Preferences;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

TEST(Preferences, RoundTripsEveryTypeThroughTheFile) {
    TempDir dir;
    const auto file = dir / "cfg" / "prefs.json";
    {
        Preferences p(file);
        p.SetInt("game_bgm_on", 0);
        // The smallest int, written as a subtraction because 2147483648 does not fit an int
        // literal.
        p.SetInt("big", -2147483647 - 1);
        p.SetFloat("volume", 0.1f);
        // JSON has a single number type, so a float without a fraction could easily come back as
        // an integer; GetFloat must still find it.
        p.SetFloat("whole", 2.0f);
        p.SetString("name", "小猫 \"cat\"\n");
        p.SetString("gone", "x");
        p.DeleteKey("gone");
        ASSERT_TRUE(p.Save());
        EXPECT_FALSE(p.dirty());
    }
    Preferences q(file);
    EXPECT_EQ(q.GetInt("game_bgm_on", 1), 0);
    EXPECT_EQ(q.GetInt("big"), -2147483647 - 1);
    // Compared exactly, so the saved digits must be enough to restore the same float.
    EXPECT_EQ(q.GetFloat("volume"), 0.1f);
    EXPECT_EQ(q.GetFloat("whole"), 2.0f);
    EXPECT_EQ(q.GetString("name"), "小猫 \"cat\"\n");
    EXPECT_FALSE(q.HasKey("gone"));
    EXPECT_TRUE(q.HasKey("whole"));
}

TEST(Preferences, MissingKeyOrOtherTypeGivesTheDefault) {
    TempDir dir;
    Preferences p(dir / "prefs.json");
    p.SetFloat("f", 1.5f);
    // Types are not converted: the stored 1.5 read as an int gives the default 7, not 1.
    EXPECT_EQ(p.GetInt("f", 7), 7);
    EXPECT_EQ(p.GetString("f", "d"), "d");
    EXPECT_EQ(p.GetInt("absent", 3), 3);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json")) << "nothing is written before Save";
}

TEST(Preferences, UnreadableFileIsMovedAsideWithOneWarningAndDefaultsApply) {
    // Covers an empty file, JSON that is cut off, bytes that are not valid UTF-8, and two values
    // that parse but are not objects: [1,2] and 42.
    for (const std::string bad : {"", "{\"a\":1", "[1,2]", "\xff\xfe garbage", "42"}) {
        TempDir dir;
        const auto file = dir / "prefs.json";
        WriteFile(file, bad);
        std::vector<std::string> warnings;
        engine::log::Capture cap([&](auto level, const std::string& line) {
            if (level == spdlog::level::warn) warnings.push_back(line);
        });
        // A clock fixed at the epoch is passed in, so the test does not depend on the current
        // time.
        Preferences p(file, [] { return std::chrono::system_clock::time_point{}; });
        EXPECT_EQ(p.GetInt("game_bgm_on", 1), 1) << bad;
        p.HasKey("again");  // the file is read only once
        ASSERT_EQ(warnings.size(), 1u) << bad;
        EXPECT_FALSE(std::filesystem::exists(file));
        std::vector<std::filesystem::path> aside;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) aside.push_back(e.path());
        // A single entry means the bad file was moved, not copied.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(aside[0].filename().string().find("prefs.json.corrupt-"), std::string::npos);
        EXPECT_NE(warnings[0].find(aside[0].string()), std::string::npos) << warnings[0];
        EXPECT_EQ(ReadFile(aside[0]), bad) << "the old file is kept as it was";

        // The path is free again once the bad file is aside, so saving works at once.
        p.SetInt("k", 1);
        EXPECT_TRUE(p.Save());
        EXPECT_EQ(Preferences(file).GetInt("k"), 1);
    }
}

TEST(Preferences, FailedSaveKeepsValuesAndRetriesLater) {
    TempDir dir;
    WriteFile(dir / "cfg", "a file where the folder should be");
    Preferences p(dir / "cfg" / "prefs.json");
    p.SetInt("vibrate_switch", 0);
    const auto r = p.Save();
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    // Staying dirty marks the values as unsaved, so the later Save has something to write.
    EXPECT_TRUE(p.dirty());
    EXPECT_EQ(p.GetInt("vibrate_switch", 1), 0);

    // With the blocking file gone, the same object can create the folder and save without the
    // value being set again.
    std::filesystem::remove(dir / "cfg");
    EXPECT_TRUE(p.Save());
    EXPECT_EQ(Preferences(dir / "cfg" / "prefs.json").GetInt("vibrate_switch", 1), 0);
}

TEST(Preferences, AFileLargerThanTheLimitIsMovedAsideWithoutReadingItWhole) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    // This is valid JSON, eight bytes over the limit: six before the run of x and two after it.
    // Only the size can be the reason for refusing it.
    WriteFile(file, "{\"k\":\"" + std::string(Preferences::kMaxFileBytes, 'x') + "\"}");
    std::vector<std::string> warnings;
    engine::log::Capture cap([&](auto level, const std::string& line) {
        if (level == spdlog::level::warn) warnings.push_back(line);
    });
    Preferences p(file);
    EXPECT_EQ(p.GetString("k", "default"), "default");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("larger than"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("moved it to"), std::string::npos) << warnings[0];
    EXPECT_FALSE(std::filesystem::exists(file));
}

// Something that is not a file in place of the preferences: read as none, left alone,
// and every save fails (and says so) until it is gone.
TEST(Preferences, WhatIsNotAFileGivesDefaultsIsLeftAloneAndSavesFailUntilItGoes) {
    const std::pair<const char*, void (*)(const std::filesystem::path&)> things[] = {
        {"directory", [](const std::filesystem::path& p) { std::filesystem::create_directories(p); }},
        {"FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"link to /dev/zero", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
    };
    for (const auto& [name, make] : things) {
        SCOPED_TRACE(name);
        TempDir dir;
        const auto file = dir / "prefs.json";
        make(file);
        // Taken without following links, so the /dev/zero case checks that the link itself is
        // still there after the failed save.
        const auto before = std::filesystem::symlink_status(file).type();
        std::vector<std::string> warnings;
        engine::log::Capture cap([&](auto level, const std::string& line) {
            if (level == spdlog::level::warn) warnings.push_back(line);
        });
        Preferences p(file);
        EXPECT_EQ(p.GetInt("game_bgm_on", 1), 1);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("not a file; leaving it as it is"), std::string::npos) << warnings[0];

        p.SetInt("game_bgm_on", 0);
        EXPECT_FALSE(p.Save().ok);
        // lastSave repeats the outcome of the latest Save, for callers that did not see its return
        // value.
        EXPECT_FALSE(p.lastSave().ok);
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
        EXPECT_EQ(p.GetInt("game_bgm_on", 1), 0) << "the value stays in memory";

        // remove_all handles all three things: it empties a directory, and it deletes a link
        // without touching /dev/zero.
        std::filesystem::remove_all(file);
        EXPECT_TRUE(p.Save().ok);
        EXPECT_TRUE(p.lastSave().ok);
        EXPECT_EQ(Preferences(file).GetInt("game_bgm_on", 1), 0);
    }
}

}  // namespace
