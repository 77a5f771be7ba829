#include "platform/component_registry.h"

#include "platform/failure.h"

namespace {
ComponentRegistry* currentRegistry = nullptr;
}

void ComponentRegistry::add(const QString& key, std::shared_ptr<Component> component) {
    for (auto& [knownKey, known] : m_components) {
        if (knownKey == key) {
            known = std::move(component);
            return;
        }
    }
    m_components.emplace_back(key, std::move(component));
}

QStringList ComponentRegistry::keys() const {
    QStringList keys;
    for (const auto& [key, component] : m_components)
        keys << key;
    return keys;
}

Component& ComponentRegistry::find(const QString& key) const {
    for (const auto& [knownKey, known] : m_components) {
        if (knownKey == key && known)
            return *known;
    }
    throw Failure{"The component " + key + " is unavailable", Failure::Kind::Unavailable};
}

void ComponentRegistry::setCurrent(ComponentRegistry* registry) {
    currentRegistry = registry;
}

ComponentRegistry& ComponentRegistry::current() {
    if (!currentRegistry)
        throw Failure{"The native components are unavailable", Failure::Kind::Unavailable};
    return *currentRegistry;
}
