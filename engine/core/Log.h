#pragma once
// Logging through spdlog. One logger for the whole process; tests can capture lines.
#include <functional>
#include <string>

#include <spdlog/spdlog.h>

namespace engine::log {

// Installs the process logger (idempotent). Lines go to stderr.
void Init();

// Sends every line also to `sink` (level, text) until the returned guard is destroyed.
class Capture {
public:
    using Sink = std::function<void(spdlog::level::level_enum, const std::string&)>;
    explicit Capture(Sink sink);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

private:
    std::shared_ptr<void> handle_;
};

template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) { spdlog::info(f, std::forward<Args>(args)...); }
template <class... Args>
void Warn(fmt::format_string<Args...> f, Args&&... args) { spdlog::warn(f, std::forward<Args>(args)...); }
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) { spdlog::error(f, std::forward<Args>(args)...); }
template <class... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args) { spdlog::debug(f, std::forward<Args>(args)...); }

}  // namespace engine::log
