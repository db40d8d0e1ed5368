/*
 * Keeps typed values in a map that is filled from a JSON file the first time a key is read,
 * written, tested or deleted. Changes set a dirty flag, and Save turns the whole map back into
 * JSON only when that flag is set. Loading never fails towards the caller: whatever goes wrong,
 * the map just stays empty or lacks the entries it could not take.
 */
#include "engine/platform/Preferences.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/FileText.h"
#include "engine/platform/MoveAside.h"

namespace engine {

Preferences::Preferences(std::filesystem::path file, Clock now) : file_(std::move(file)), now_(std::move(now)) {}

void Preferences::EnsureLoaded() {
    if (loaded_) return;
    // Set before loading, so a file that is missing or bad is tried, and warned about, only once.
    loaded_ = true;
    Load();
}

void Preferences::Load() {
    const FileText file = ReadFileText(file_, kMaxFileBytes);
    if (file.status == FileText::Status::Missing) return;
    if (file.status == FileText::Status::NotAFile) {
        // Not a file of ours to move or replace: saving fails until it is gone.
        log::Warn("preferences file {} {}; leaving it as it is and using defaults", file_.string(), file.problem);
        return;
    }
    // With exceptions off, a syntax error gives a discarded value. A file that could not be read
    // gets the same value, so the one is_object test below catches both, as well as valid JSON
    // such as a bare array or number.
    const nlohmann::json doc = file.ok() ? nlohmann::json::parse(file.text, nullptr, /*allow_exceptions=*/false)
                                         : nlohmann::json(nlohmann::json::value_t::discarded);
    if (!doc.is_object()) {
        const std::string what = file.ok() ? "is unreadable" : file.problem;
        std::string why;
        if (auto moved = MoveAside(file_, now_(), &why))
            log::Warn("preferences file {} {}; moved it to {} and using defaults", file_.string(), what, moved->string());
        else
            log::Warn("preferences file {} {} and could not be moved aside ({}); using defaults", file_.string(), what,
                      why);
        return;
    }
    int skipped = 0;
    for (const auto& [key, v] : doc.items()) {
        // The range check comes before the narrowing cast. 3000000000 does not fit an int and is
        // not a float either, so it is counted as skipped. Skipped entries never enter the map, so
        // the next file written lacks them.
        if (v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int>::min() &&
            v.get<int64_t>() <= std::numeric_limits<int>::max())
            values_[key] = static_cast<int>(v.get<int64_t>());
        else if (v.is_number_float())
            values_[key] = static_cast<float>(v.get<double>());
        else if (v.is_string())
            values_[key] = v.get<std::string>();
        else
            ++skipped;
    }
    if (skipped > 0) log::Warn("preferences file {}: ignored {} value(s) of unknown type", file_.string(), skipped);
}

template <class T>
T Preferences::Get(const std::string& key, T fallback) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // The stored type must match exactly: an int 3 read through GetFloat gives the fallback, not
    // 3.0.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

void Preferences::Put(const std::string& key, Value value) {
    EnsureLoaded();
    auto it = values_.find(key);
    // Storing an equal value leaves the flag alone, so Save has nothing to write. Variants of
    // different types compare unequal, so replacing int 1 with float 1.0 does count as a change.
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    dirty_ = true;
}

int Preferences::GetInt(const std::string& key, int fallback) { return Get<int>(key, fallback); }
float Preferences::GetFloat(const std::string& key, float fallback) { return Get<float>(key, fallback); }
std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Get<std::string>(key, fallback);
}
void Preferences::SetInt(const std::string& key, int value) { Put(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Put(key, value); }
void Preferences::SetString(const std::string& key, std::string value) { Put(key, std::move(value)); }

bool Preferences::HasKey(const std::string& key) {
    EnsureLoaded();
    return values_.count(key) != 0;
}

void Preferences::DeleteKey(const std::string& key) {
    EnsureLoaded();
    if (values_.erase(key)) dirty_ = true;
}

WriteResult Preferences::Save() {
    // Returns a default result and leaves lastSave_ showing the last real attempt.
    if (!dirty_) return {};
    nlohmann::json doc = nlohmann::json::object();
    // Each value becomes the matching JSON type. A whole float is written with its decimal point
    // (2.0, not 2), which is how Load tells it from an int.
    for (const auto& [key, v] : values_) std::visit([&, &k = key](const auto& x) { doc[k] = x; }, v);
    // The replace handler substitutes invalid UTF-8 in a string; the default handler would throw
    // and lose the whole save.
    lastSave_ = AtomicFile::Write(file_, doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    if (lastSave_)
        dirty_ = false;
    else
        log::Error("preferences not saved: {}", lastSave_.error);
    return lastSave_;
}

}  // namespace engine
