#pragma once
// Moves a damaged file out of the way without destroying it, so the player (or a
// maintainer) can still recover it: "UserInfo.json" becomes
// "UserInfo.json.corrupt-20261222-213000" (a "-2", "-3" ... is added when that name is
// taken). The time stamp is the given moment in local time.
#include <chrono>
#include <filesystem>
#include <optional>

namespace engine {

// The new path, or nothing when the file could not be moved (reason in `error`).
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::chrono::system_clock::time_point now, std::string* error = nullptr);

}  // namespace engine
