#pragma once
// The engine's task service (engine.tasks()): resumes suspended tasks on the frame loop
// and owns the tasks that were forgotten (fire-and-forget).
//
// RunFrame() is called once per frame in the "tasks and timers" phase. It resumes, in
// the order they began, the waits that began in an earlier frame and whose condition
// holds (deadline reached, condition true, or token cancelled). Waits that begin during
// RunFrame wait for a later frame. Before each resumption, forgotten tasks bound to a
// destroyed owner are stopped, so such a task never runs after its owner died.
// Shutdown() (called when the engine is destroyed) stops every forgotten task.
#include <coroutine>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/core/Object.h"

namespace engine {

class Engine;

class TaskScheduler {
public:
    explicit TaskScheduler(Engine& engine) : engine_(engine) {}
    ~TaskScheduler() { Shutdown(); }
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    void RunFrame();
    void Shutdown();

    void Register(std::shared_ptr<detail::PendingWait> wait) { waits_.push_back(std::move(wait)); }
    void Adopt(std::coroutine_handle<> task, std::shared_ptr<LifeToken> owner);
    void Release(std::coroutine_handle<> task);

    // Suspended waits whose coroutine still exists, and tasks owned by the scheduler.
    size_t pendingWaitCount() const;
    size_t forgottenCount() const { return forgotten_.size(); }

private:
    struct Forgotten {
        std::coroutine_handle<> task;
        std::shared_ptr<LifeToken> owner;  // null when not bound to an object
    };

    bool Due(detail::PendingWait& wait) const;
    void StopOrphans();

    Engine& engine_;
    std::vector<std::shared_ptr<detail::PendingWait>> waits_;
    std::vector<Forgotten> forgotten_;
};

}  // namespace engine
