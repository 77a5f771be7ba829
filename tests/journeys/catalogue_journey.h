#pragma once

#include "journeys/journey.h"

class CatalogueJourney : public Journey {
protected:
    static constexpr char search[] = "Search products...";

    /// The seeded products whose cards the grid holds, from the first to the last.
    QStringList cards() const {
        std::map<std::pair<int, int>, QString> byPlace;
        for (const QWidget* widget : window().findChildren<QWidget*>()) {
            const auto* element = dynamic_cast<const Element*>(widget);
            const Semantics semantics = element && element->isVisible() ? element->semantics() : Semantics{};
            const auto isNamed = [&](const Json& product) { return product["name"] == Json{semantics.name}; };
            if (semantics.role == QAccessible::Button && std::ranges::any_of(market.products, isNamed)) {
                const QPoint place = widget->mapTo(&window(), QPoint{});
                byPlace[{place.y(), place.x()}] = semantics.name;
            }
        }
        const auto names = byPlace | std::views::values;
        return {names.begin(), names.end()};
    }

    size_t requestCount(const QString& pattern) const { return server.requests(pattern).size(); }
};
