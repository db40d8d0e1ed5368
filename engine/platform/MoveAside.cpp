/*
 * Renames a file to a time-stamped name in the same folder, so its contents survive while the
 * original name becomes free. AsidePath only chooses the name; MoveAside does the rename and
 * reports failure through its result instead of throwing from it.
 */
#include "engine/platform/MoveAside.h"

#include <ctime>
#include <string>
#include <system_error>

#include <fmt/format.h>

namespace engine {

std::filesystem::path AsidePath(const std::filesystem::path& path, std::string_view tag,
                                std::chrono::system_clock::time_point now) {
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = fmt::format("{}.{}-{}", path.string(), tag, stamp);

    std::filesystem::path target = base;
    // The plain name counts as the first, so numbering starts at 2: with the plain name and "-2"
    // taken, the result ends in "-3".
    for (int n = 2; std::filesystem::exists(target); ++n) target = fmt::format("{}-{}", base, n);
    return target;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::chrono::system_clock::time_point now, std::string* error) {
    const std::filesystem::path target = AsidePath(path, "corrupt", now);
    std::error_code ec;
    std::filesystem::rename(path, target, ec);
    if (ec) {
        if (error) *error = ec.message();
        return std::nullopt;
    }
    return target;
}

}  // namespace engine
