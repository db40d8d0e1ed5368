#include "engine/async/TaskScheduler.h"

#include <algorithm>

#include "engine/async/Task.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Game time is a sum of float frame steps; allow for its rounding so a delay of exactly
// n frames' worth of time ends on the n-th frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

using Kind = detail::PendingWait::Kind;

bool TaskScheduler::Due(detail::PendingWait& w) const {
    switch (w.kind) {
        case Kind::NextFrame: return true;
        case Kind::GameTime: return engine_.time() + kTimeSlack >= w.deadline;
        case Kind::RealTime: return engine_.realClock().Seconds() + kTimeSlack >= w.deadline;
        case Kind::Condition:
            try {
                return w.condition();
            } catch (...) {
                w.error = std::current_exception();
                return true;
            }
    }
    return false;
}

void TaskScheduler::RunFrame() {
    const int64_t frame = engine_.frameCount();
    StopOrphans();
    // Resumed tasks may add waits (and so reallocate the vector): walk by index over the
    // waits that existed when the phase began.
    const size_t count = waits_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::PendingWait> w = waits_[i];
        if (!w->handle || w->frame >= frame) continue;
        const bool cancelled = w->token.IsCancellationRequested();
        if (!cancelled && !Due(*w)) continue;
        StopOrphans();
        if (!w->handle) continue;  // it belonged to a task just stopped
        w->cancelled = cancelled;
        std::exchange(w->handle, {}).resume();
    }
    std::erase_if(waits_, [](const auto& w) { return !w->handle; });
}

void TaskScheduler::StopOrphans() {
    std::vector<std::coroutine_handle<>> orphans;
    std::erase_if(forgotten_, [&](const Forgotten& f) {
        if (!f.owner || f.owner->alive) return false;
        orphans.push_back(f.task);
        return true;
    });
    for (auto h : orphans) h.destroy();
}

void TaskScheduler::Shutdown() {
    // Stopping a task runs its locals' destructors, which may forget further tasks.
    while (!forgotten_.empty()) {
        auto tasks = std::move(forgotten_);
        forgotten_.clear();
        for (auto& f : tasks) f.task.destroy();
    }
    waits_.clear();
}

void TaskScheduler::Adopt(std::coroutine_handle<> task, std::shared_ptr<LifeToken> owner) {
    forgotten_.push_back({task, std::move(owner)});
}

void TaskScheduler::Release(std::coroutine_handle<> task) {
    std::erase_if(forgotten_, [&](const Forgotten& f) { return f.task == task; });
}

size_t TaskScheduler::pendingWaitCount() const {
    return static_cast<size_t>(std::count_if(waits_.begin(), waits_.end(), [](const auto& w) { return w->handle; }));
}

namespace detail {

void ReportForgottenFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        log::Debug("a task was cancelled");
    } catch (const std::exception& e) {
        log::Error("a task failed: {}", e.what());
    } catch (...) {
        log::Error("a task failed with an unknown exception");
    }
}

TaskScheduler* AdoptForgotten(std::coroutine_handle<> handle, std::shared_ptr<LifeToken> owner) {
    TaskScheduler& scheduler = Engine::Get().tasks();
    scheduler.Adopt(handle, std::move(owner));
    return &scheduler;
}

void ReleaseForgotten(TaskScheduler* scheduler, std::coroutine_handle<> handle) { scheduler->Release(handle); }

}  // namespace detail

}  // namespace engine
