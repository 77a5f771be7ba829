#pragma once

#include "sandbox/marketplace.h"

/// Repeats the seeded products, each copy with an id, a name and a picture address of its own.
inline void growCatalogue(sandbox::Marketplace& market, int count) {
    const Json::Array seeded = market.products;
    for (qint64 id = std::ssize(seeded) + 1; id <= count; ++id) {
        const Json& original = seeded[id % seeded.size()];
        market.products.push_back(original.merged({
            {"id", id},
            {"name", QString{"%1 %2"}.arg(original["name"].textOr()).arg(id)},
            {"image_url", QString{"%1?copy=%2"}.arg(original["image_url"].textOr()).arg(id)},
        }));
    }
}
