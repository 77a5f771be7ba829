#pragma once

#include "platform/failure.h"

#include <qcorotask.h>

#include <memory>
#include <variant>

/// A coroutine on the interface thread. It starts when called and must be awaited or handed to spawn().
/// Coroutines take their parameters by value and are never capturing lambdas.
/// QCoro moves from whatever `co_return` names, even a member: return one as `std::as_const(member)`.
template <typename T = void>
class [[nodiscard]] Task : public QCoro::Task<T> {
public:
    Task(QCoro::Task<T>&& task) : QCoro::Task<T>(std::move(task)) {}
};

/// Unwinds a task whose wait can never end, as when the program stops. It is no Failure: nobody but spawn() catches it.
struct Abandoned {};

/// Lets a task run on by itself, keeps `owner` alive until it ends, and logs what escapes from it.
void spawn(Task<> task, std::shared_ptr<const void> owner = {});

namespace detail {
void resumeFromEventLoop(std::coroutine_handle<> coroutine);
}

/// Turns a callback into a Task. Copies share one outcome, and the first to settle it wins. The waiting task goes on
/// from the event loop, never from inside complete(); it is abandoned when the last copy goes without an outcome.
template <typename T = void>
class Completer {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    /// To be called once.
    Task<T> task() const { return wait(m_guard->outcome); }

    void complete(Value value = {}) const { m_guard->outcome->template settle<1>(std::move(value)); }
    void fail(Failure failure) const {
        m_guard->outcome->template settle<2>(std::make_exception_ptr(std::move(failure)));
    }

private:
    struct Outcome {
        std::variant<std::monostate, Value, std::exception_ptr> result;
        std::coroutine_handle<> waiter;

        template <size_t alternative>
        void settle(auto&& value) {
            if (await_ready())
                return;
            result.template emplace<alternative>(std::forward<decltype(value)>(value));
            if (waiter)
                detail::resumeFromEventLoop(waiter);
        }

        bool await_ready() const { return result.index() != 0; }
        void await_suspend(std::coroutine_handle<> coroutine) { waiter = coroutine; }
        void await_resume() const {
            if (result.index() == 2)
                std::rethrow_exception(std::get<2>(result));
        }
    };

    struct Guard {
        std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
        ~Guard() { outcome->template settle<2>(std::make_exception_ptr(Abandoned{})); }
    };

    static Task<T> wait(std::shared_ptr<Outcome> outcome) {
        co_await *outcome;
        if constexpr (!std::is_void_v<T>)
            co_return std::move(std::get<1>(outcome->result));
    }

    std::shared_ptr<Guard> m_guard = std::make_shared<Guard>();
};
