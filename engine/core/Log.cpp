/*
 * Sets up the process-wide spdlog logger and lets a Capture guard attach an extra sink to it. The
 * Capture constructor runs Init first, so its sink joins the logger installed there.
 */
#include "engine/core/Log.h"

#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::log {

namespace {

class CallbackSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit CallbackSink(Capture::Sink s) : sink_(std::move(s)) {}

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is a view without a terminating null, so it is copied by length. base_sink
        // holds its mutex during this call.
        sink_(msg.level, std::string(msg.payload.data(), msg.payload.size()));
    }
    void flush_() override {}

private:
    Capture::Sink sink_;
};

}  // namespace

void Init() {
    static std::once_flag once;
    // spdlog throws when a logger name is registered twice, so this must run once.
    std::call_once(once, [] {
        auto logger = spdlog::stderr_color_mt("critter");
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        spdlog::set_default_logger(logger);
        spdlog::set_level(spdlog::level::info);
    });
}

Capture::Capture(Sink sink) {
    Init();
    auto s = std::make_shared<CallbackSink>(std::move(sink));
    spdlog::default_logger()->sinks().push_back(s);
    handle_ = s;
}

Capture::~Capture() {
    auto& sinks = spdlog::default_logger()->sinks();
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->get() == handle_.get()) {
            sinks.erase(it);
            break;
        }
    }
}

}  // namespace engine::log
