#pragma once
// The game's key-value preferences (ints, floats and strings), kept in memory and
// persisted as one JSON file, written atomically. The file is read on first use.
// A file that cannot be read as preferences (or is larger than kMaxFileBytes) is moved
// aside (MoveAside) with one warning, and every key starts from its default; the game
// never refuses to start over its settings. Something that is not a file at all (a
// directory, a FIFO, a link to a device) is left where it is, with one warning: every
// key starts from its default and saving fails until it is gone.
//
// Reading a key as a type other than the one it was stored with gives the default,
// as a missing key does. Changes live in memory until Save().
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/platform/AtomicFile.h"

namespace engine {

class Preferences {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr const char* kFileName = "prefs.json";
    // Larger files are not preferences of ours (the save has the same limit).
    static constexpr size_t kMaxFileBytes = 1 << 20;

    explicit Preferences(std::filesystem::path file, Clock now = std::chrono::system_clock::now);

    int GetInt(const std::string& key, int fallback = 0);
    float GetFloat(const std::string& key, float fallback = 0.0f);
    std::string GetString(const std::string& key, const std::string& fallback = "");
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);

    // Writes the file if anything changed since the last successful save. A failure is
    // logged and returned; the values stay in memory and the next Save tries again.
    WriteResult Save();
    bool dirty() const { return dirty_; }
    // The outcome of the last Save that had something to write (ok before the first).
    const WriteResult& lastSave() const { return lastSave_; }
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void EnsureLoaded();
    void Load();
    template <class T>
    T Get(const std::string& key, T fallback);
    void Put(const std::string& key, Value value);

    std::filesystem::path file_;
    Clock now_;
    std::map<std::string, Value> values_;
    bool loaded_ = false;
    bool dirty_ = false;
    WriteResult lastSave_;
};

}  // namespace engine
