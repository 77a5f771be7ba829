#pragma once

#include <QStringList>

#include <memory>
#include <vector>

/// A native component. Each interface names the key under which it is registered as `key`.
class Component {
public:
    virtual ~Component() = default;
};

/// The components that the host hands to the application.
class ComponentRegistry {
public:
    /// Registers a component, in place of any that has the key already.
    void add(const QString& key, std::shared_ptr<Component> component);

    template <typename Interface>
    void add(std::shared_ptr<Interface> component) {
        add(Interface::key, std::move(component));
    }

    /// Fails as Unavailable when none is registered.
    template <typename Interface>
    Interface& get() const {
        return static_cast<Interface&>(find(Interface::key));
    }

    /// In the order of registration.
    QStringList keys() const;

    /// The registry that component() reads. Host and application each have their own copy of this pointer.
    static void setCurrent(ComponentRegistry* registry);
    static ComponentRegistry& current();

private:
    Component& find(const QString& key) const;

    std::vector<std::pair<QString, std::shared_ptr<Component>>> m_components;
};

/// The running program's component: `component<Preferences>().getBool("dockEnabled")`.
template <typename Interface>
Interface& component() {
    return ComponentRegistry::current().get<Interface>();
}
