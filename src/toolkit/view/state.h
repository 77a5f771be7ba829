#pragma once

#include "platform/subscription.h"
#include "toolkit/view/view.h"

#include <QPointer>
#include <QSize>

/// Something whose changes views can follow.
class Notifier {
public:
    [[nodiscard]] Subscription listen(Callback listener) const { return m_changes.listen(std::move(listener)); }
    /// Has the views that watch this built again, once, in the next turn of the event loop.
    void changed() const { m_changes.send(); }

private:
    mutable Stream<> m_changes;
};

/// While building: builds the enclosing screen or Builder again whenever the notifier changes.
void watch(const Notifier& notifier);

/// State and the flows that change it, without a view of its own. Always owned by a shared_ptr.
class Model : public Notifier, public std::enable_shared_from_this<Model> {
public:
    Model() = default;
    virtual ~Model() = default;
    Q_DISABLE_COPY_MOVE(Model)

    template <typename T>
    void setState(T& field, std::type_identity_t<T> value) {
        field = std::move(value);
        changed();
    }

    /// Lets a flow run on by itself; this object lives until it ends.
    void spawn(Task<> task) { ::spawn(std::move(task), shared_from_this()); }

    /// A callback that calls the method with the bound arguments followed by its own, and spawns it if it is a flow.
    /// It refers to this object weakly, so it is safe to hand to anyone.
    template <typename Self, typename Result, typename... Parameters, typename... Bound>
    auto action(Result (Self::*method)(Parameters...), Bound... bound) {
        return [weak = weak_from_this(), method, bound...](auto&&... rest) {
            const auto self = std::static_pointer_cast<Self>(weak.lock());
            if (!self)
                return;
            if constexpr (std::is_same_v<Result, Task<>>)
                self->spawn((*self.*method)(bound..., std::forward<decltype(rest)>(rest)...));
            else
                (*self.*method)(bound..., std::forward<decltype(rest)>(rest)...);
        };
    }
};

/// Sets a flag before a flow's first wait and clears it on every path out.
class Busy {
public:
    Busy(Model& model, bool& flag) : m_model(model), m_flag(flag) { m_model.setState(m_flag, true); }
    ~Busy() { m_model.setState(m_flag, false); }
    Q_DISABLE_COPY_MOVE(Busy)

private:
    Model& m_model;
    bool& m_flag;
};

class State;

/// A place on screen. It can be kept across waits: once its screen has gone it is empty, as is a default one.
class Context {
public:
    Context() = default;

    bool mounted() const;
    bool isVisible() const;

    /// The innermost screen of that type at or around this place.
    template <typename S>
    std::shared_ptr<S> nearest() const {
        for (const auto& state : states()) {
            if (auto found = std::dynamic_pointer_cast<S>(state))
                return found;
        }
        return nullptr;
    }

private:
    friend class ScreenElement;
    std::vector<std::shared_ptr<State>> states() const;

    QPointer<QObject> m_element;
};

/// A model with a view of its own, shown by one Screen and built again when it changes.
/// Leaving the screen never cancels its flows.
class State : public Model {
public:
    /// Describes the screen. It changes nothing and starts nothing.
    virtual View build() = 0;
    /// Runs before the first build: the place to start loads.
    virtual void initState() {}
    /// Runs when the screen goes.
    virtual void dispose() {}

    bool mounted() const { return m_context.mounted(); }
    const Context& context() const { return m_context; }

private:
    friend class ScreenElement;
    Context m_context;
};

/// The state of a control that its parent describes anew in every build; see Screen::local().
template <typename Props>
class LocalState : public State {
public:
    Props props;
};

struct Screen : View {
    explicit Screen(std::shared_ptr<State> state);

    /// Shows a LocalState that is created when the view first appears, and keeps it while the view stays.
    template <typename S>
    static View local(decltype(S::props) props) {
        return Screen{[props = std::move(props)](const std::shared_ptr<State>& shown) {
            auto state = std::dynamic_pointer_cast<S>(shown);
            if (!state)
                state = std::make_shared<S>();
            state->props = props;
            state->changed();
            return std::shared_ptr<State>{state};
        }};
    }

    using Provider = std::function<std::shared_ptr<State>(const std::shared_ptr<State>& shown)>;

private:
    explicit Screen(Provider provider);
};

/// A piece of a screen that is built on its own when something that it watches changes. Like every callback that
/// describes views, the function is called again later: it captures locals by value.
struct Builder : View {
    explicit Builder(std::function<View()> build);
};

/// A view that depends on the size that it is given. It takes all the width on offer.
struct Responsive : View {
    explicit Responsive(std::function<View(QSize)> build);
};
