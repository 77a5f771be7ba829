#pragma once

#include "toolkit/clock.h"
#include "toolkit/view/paint.h"

#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

class Element;

/// Distances from the edges of a Stack.
struct Anchors {
    std::optional<double> left, top, right, bottom;

    bool operator==(const Anchors&) const = default;
};

/// What a parent needs to know to place a child.
struct Placement {
    int flex = 0;
    std::optional<Anchors> anchors;

    bool operator==(const Placement&) const = default;
};

/// A cheap description of something on screen; an empty one shows nothing. Applying a description reuses the widget
/// that has the same type and key or, without a key, the same type and place among its siblings.
/// Every kind of view is a subclass that adds only constructors, so it converts to View without loss.
class View {
public:
    View() = default;

    /// Describes an element of type E, whose `apply(const Props&)` receives the properties.
    template <typename E, typename Props>
    static View of(Props props) {
        View view;
        view.m_description = std::make_shared<DescriptionOf<E, Props>>(std::move(props));
        return view;
    }

    /// Names the view among its siblings, so that it keeps its widget and state when they come and go.
    [[nodiscard]] View keyed(QString key) const;
    explicit operator bool() const { return m_description != nullptr; }

protected:
    Placement m_placement;

private:
    friend class Element;
    friend class Children;

    struct Description {
        virtual ~Description() = default;
        virtual const std::type_info& type() const = 0;
        virtual Element* create() const = 0;
        virtual void applyTo(Element& element) const = 0;
    };

    template <typename E, typename Props>
    struct DescriptionOf final : Description {
        explicit DescriptionOf(Props props) : props(std::move(props)) {}
        const std::type_info& type() const override { return typeid(E); }
        Element* create() const override { return new E; }
        void applyTo(Element& element) const override { static_cast<E&>(element).apply(props); }
        Props props;
    };

    std::shared_ptr<const Description> m_description;
    QString m_key;
    int m_slot = 0;
};

using Views = std::vector<View>;

template <typename T>
concept Child = std::convertible_to<T, View> || std::convertible_to<T, Views>;

/// The children of a view: single views and lists of them. An empty view or a list of changing length does not shift
/// the places of the arguments after it.
class Children {
public:
    template <Child... Arguments>
    explicit Children(Arguments&&... arguments) {
        [[maybe_unused]] int position = 0;
        (add(std::forward<Arguments>(arguments), position++), ...);
    }

    const Views& views() const { return m_views; }

private:
    void add(View view, int position, int index = 0);
    void add(Views views, int position);

    Views m_views;
};

/// The view, or nothing. It is described either way, so it must not need the condition to be safe.
View when(bool condition, View view);

/// One view for each item.
template <typename Range, typename Describe>
Views each(const Range& items, Describe describe) {
    Views views;
    for (const auto& item : items)
        views.push_back(describe(item));
    return views;
}

/// The action, or none, which disables a control.
Callback enabledIf(bool condition, Callback action);
