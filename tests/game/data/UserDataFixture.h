#pragma once
// An engine whose folders are a fresh temporary folder and whose wall clock is manual,
// with the user data and options forgotten before and after each test.
#include <algorithm>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/data/GameOptions.h"
#include "game/data/UserDataManager.h"

namespace testing_support {

class UserDataFixture : public testing::Test {
protected:
    // 2026-06-01 12:00:00 UTC.
    static constexpr std::chrono::seconds kStart{1780315200};

    UserDataFixture()
        : wall(std::make_shared<engine::ManualWallClock>(std::chrono::system_clock::time_point(kStart))),
          engine({nullptr, wall}) {
        engine.platform().SetPaths(engine::Paths(dir / "data", dir / "config"));
        game::UserDataManager::Reset();
        game::GameOptions::ResetInstance();
    }
    ~UserDataFixture() override {
        game::UserDataManager::Reset();
        game::GameOptions::ResetInstance();
    }

    std::filesystem::path SavePath() const {
        return std::filesystem::path(game::UserDataManager::UserPath()) / game::UserDataManager::kFileName;
    }
    // Files beside the save: moved aside as unreadable, or kept as read before a repair.
    std::vector<std::filesystem::path> MovedAside() const { return Beside("UserInfo.json.corrupt-"); }
    std::vector<std::filesystem::path> Backups() const { return Beside("UserInfo.json.before-repair-"); }
    std::vector<std::filesystem::path> Beside(const std::string& prefix) const {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(SavePath().parent_path()))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }

    TempDir dir;
    std::shared_ptr<engine::ManualWallClock> wall;
    engine::Engine engine;
};

// Collects warning lines while alive.
class Warnings {
public:
    Warnings()
        : capture_([this](spdlog::level::level_enum level, const std::string& line) {
              if (level == spdlog::level::warn) lines.push_back(line);
          }) {}
    std::vector<std::string> lines;

private:
    engine::log::Capture capture_;
};

}  // namespace testing_support
