// What stands at the save's path: a link to the real save somewhere else, or something
// that is not a file at all.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "game/data/UserDataFixture.h"
#include "game/data/UserDataJson.h"
#include "game/data/UserDataManager.h"

namespace {

namespace fs = std::filesystem;
using game::UserDataJson;
using game::UserDataManager;
using testing_support::ReadFile;
using testing_support::Warnings;
using testing_support::WriteFile;

class SavePathTest : public testing_support::UserDataFixture {};

TEST_F(SavePathTest, ASaveThatIsALinkIsReadAndWrittenThroughIt) {
    game::UserData kept;
    UserDataManager::FirstInitData();
    kept = UserDataManager::UserData();
    kept.CurLevel = 7;
    kept.CoinNum = 1234;
    const fs::path real = dir / "synced" / "UserInfo.json";
    WriteFile(real, UserDataJson::Write(kept));
    fs::create_directories(SavePath().parent_path());
    fs::create_symlink(real, SavePath());
    // Drops the state set up above, so the values checked next have to come from the file behind
    // the link.
    UserDataManager::Reset();

    UserDataManager::LoadUserData();
    EXPECT_EQ(UserDataManager::UserData().CoinNum, 1234);
    ASSERT_TRUE(UserDataManager::OnCoinNumChange(6));
    EXPECT_FALSE(UserDataManager::saveFailed()) << UserDataManager::lastSave().error;

    // Renaming a temporary file onto the link's own path would replace the link with a plain file;
    // the write has to land at its target, where 1234 + 6 gives 1240.
    EXPECT_TRUE(fs::is_symlink(SavePath())) << "the link stays a link";
    const auto onDisk = UserDataJson::Read(ReadFile(real));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->CoinNum, 1240);
    EXPECT_EQ(onDisk->CurLevel, 7);
}

// `make` creates the obstacle at the given path and relies on the parent folder being there
// already.
struct NotAFile {
    const char* name;
    void (*make)(const fs::path&);
};

void PrintTo(const NotAFile& c, std::ostream* os) { *os << c.name; }

// The ASSERT in the first entry leaves only the lambda, not the test that calls it.
const NotAFile kNotFiles[] = {
    {"fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
    {"directory", [](const fs::path& p) { WriteFile(p / "note.txt", "someone's notes"); }},
    {"link_to_dev_zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
};

class SaveNotAFile : public SavePathTest, public testing::WithParamInterface<NotAFile> {};

// Reading must neither hang (a FIFO) nor run without end (/dev/zero); the thing is not
// the player's to lose, so it is not moved or replaced; play goes on from new data, and
// saving works again once the path is free.
TEST_P(SaveNotAFile, StartsFromNewDataLeavesItAloneAndSavesOnceItIsGone) {
    fs::create_directories(SavePath().parent_path());
    GetParam().make(SavePath());
    // symlink_status looks at the link itself; status would follow it and report the device behind
    // it.
    const auto before = fs::symlink_status(SavePath()).type();

    Warnings w;
    UserDataManager::LoadUserData();
    ASSERT_EQ(w.lines.size(), 1u);
    EXPECT_NE(w.lines[0].find(SavePath().string()), std::string::npos) << w.lines[0];
    EXPECT_NE(w.lines[0].find("not a file; leaving it as it is"), std::string::npos) << w.lines[0];
    EXPECT_EQ(UserDataManager::UserData().CurLevel, 1);
    EXPECT_EQ(UserDataManager::UserData().PhysicalPower, 5);
    // The failure is already reported after loading, before the player has changed anything.
    EXPECT_TRUE(UserDataManager::saveFailed());
    EXPECT_NE(UserDataManager::lastSave().error.find("not a file"), std::string::npos) << UserDataManager::lastSave().error;
    EXPECT_EQ(fs::symlink_status(SavePath()).type(), before);
    EXPECT_TRUE(MovedAside().empty());

    // The change counts in memory and returns true even though it could not be saved.
    EXPECT_TRUE(UserDataManager::OnCoinNumChange(50)) << "play goes on";
    EXPECT_TRUE(UserDataManager::saveFailed());

    // Deletes a folder with its contents, but for a link only the link, so /dev/zero is not
    // touched.
    fs::remove_all(SavePath());
    // A save writes the whole record, so this change also brings the 50 coins from the failed save
    // to disk.
    UserDataManager::OnPropNumChange(2, 1);
    EXPECT_FALSE(UserDataManager::saveFailed()) << UserDataManager::lastSave().error;
    const auto onDisk = UserDataJson::Read(ReadFile(SavePath()));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->CoinNum, 50);
    EXPECT_EQ(onDisk->HammerProp, 2);
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(AtTheSavePath, SaveNotAFile, testing::ValuesIn(kNotFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
