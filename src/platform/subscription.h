#pragma once

#include <functional>
#include <memory>
#include <vector>

/// A listener is called for as long as its subscription is held.
using Subscription = std::shared_ptr<void>;

/// A stream of events.
template <typename... Args>
class Stream {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Subscription listen(Listener listener) {
        std::erase_if(m_listeners, [](const auto& weak) { return weak.expired(); });
        auto held = std::make_shared<Listener>(std::move(listener));
        m_listeners.push_back(held);
        return held;
    }

    void send(const Args&... args) const {
        // A copy, because a listener may subscribe.
        for (const auto listeners = m_listeners; const auto& weak : listeners) {
            if (const auto listener = weak.lock())
                (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> m_listeners;
};
