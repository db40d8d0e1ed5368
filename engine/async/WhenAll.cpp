/*
 * Awaits every task in turn, even after one fails.
 */
#include "engine/async/WhenAll.h"

namespace engine {

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // First in vector order, not in time.
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace engine
