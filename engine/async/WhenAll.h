#pragma once
// WhenAll: a task that finishes once every given task has finished.
//
// All the tasks run at once (they are already running: tasks are eager). When some of
// them fail, WhenAll still waits for the rest and then rethrows the first failure in
// argument order. The vector form over Task<T> yields the results in order; the
// variadic form accepts tasks of any result types and discards the results.
#include <exception>
#include <optional>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    std::vector<std::optional<T>> results(tasks.size());
    for (size_t i = 0; i < tasks.size(); ++i) {
        try {
            results[i].emplace(co_await std::move(tasks[i]));
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    std::vector<T> out;
    out.reserve(results.size());
    for (auto& r : results) out.push_back(std::move(*r));
    co_return out;
}

namespace detail {
template <class T>
Task<> IgnoreResult(Task<T> task) {
    co_await std::move(task);
}
}  // namespace detail

template <class... Ts>
Task<> WhenAll(Task<Ts>... tasks) {
    std::vector<Task<>> all;
    all.reserve(sizeof...(Ts));
    (all.push_back(detail::IgnoreResult(std::move(tasks))), ...);
    return WhenAll(std::move(all));
}

}  // namespace engine
