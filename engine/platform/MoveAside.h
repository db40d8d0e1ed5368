#pragma once
// Keeps a file the game can no longer use as it is, so the player (or a maintainer) can
// still recover it: "UserInfo.json" becomes "UserInfo.json.corrupt-20261222-213000" (a
// "-2", "-3" ... is added when that name is taken). The time stamp is the given moment
// in local time.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A free name beside `path`: its name, ".", `tag`, "-" and the time stamp.
std::filesystem::path AsidePath(const std::filesystem::path& path, std::string_view tag,
                                std::chrono::system_clock::time_point now);

// Moves `path` to its "corrupt" name: the new path, or nothing when the file could not
// be moved (reason in `error`).
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::chrono::system_clock::time_point now, std::string* error = nullptr);

}  // namespace engine
