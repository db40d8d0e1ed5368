#pragma once
// Where table texts come from: a text file on disk, or a text asset of the engine.
#include <filesystem>
#include <optional>
#include <string>

namespace game {

class ICsvLoader {
public:
    virtual ~ICsvLoader() = default;
    // The table's text, or nothing when there is no such table.
    virtual std::optional<std::string> LoadTable(const std::string& path) = 0;
};

// Reads a text file: UTF-8, or UTF-16/UTF-32 when a byte order mark says so. The
// lines come back joined with "\n" whatever the file used (CR, LF or CR LF), with no
// line end after the last one. Nothing for a file that cannot be read.
class FileCsvLoader final : public ICsvLoader {
public:
    std::optional<std::string> LoadTable(const std::string& path) override;
};

// The text of the current engine's text asset at that address, or nothing.
class AssetCsvLoader final : public ICsvLoader {
public:
    std::optional<std::string> LoadTable(const std::string& path) override;
};

}  // namespace game
