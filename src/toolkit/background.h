#pragma once

#include "toolkit/clock.h"

#include <memory>
#include <optional>

/// Work that would hold up the interface, such as decoding a picture, on a thread of a pool.
namespace Background {

/// Runs `work` on another thread, then `done` on the interface thread. `work` touches nothing that the interface thread
/// uses and throws nothing.
void run(std::function<void()> work, Callback done);
/// The pieces of work whose `done` has yet to run.
int pendingCount();

} // namespace Background

/// Gives what `work` returns, computed on another thread, back on the interface thread.
template <typename T>
Task<T> inBackground(std::function<T()> work) {
    const auto result = std::make_shared<std::optional<T>>();
    const Completer<T> done;
    Background::run([work = std::move(work), result] { *result = work(); },
        [done, result] { done.complete(std::move(**result)); });
    return done.task();
}
