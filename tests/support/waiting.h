#pragma once

#include "toolkit/clock.h"

/// Delivers the events that are queued now, and those that they queue.
void processEvents();

/// Runs the event loop until the condition holds. Throws when it never does, which fails the test.
void waitUntil(const std::function<bool()>& condition);

/// Runs the event loop until the task has ended; gives its result or rethrows its failure.
template <typename T>
T await(Task<T> task) {
    waitUntil([&] { return task.isReady(); });
    return task.operator co_await().await_resume();
}

/// What the task fails with, or nothing when it succeeds.
template <typename T>
std::optional<Failure> failureOf(Task<T> task) {
    try {
        await(std::move(task));
        return std::nullopt;
    } catch (const Failure& failure) {
        return failure;
    }
}
