#pragma once

#include <array>

namespace sandbox {

struct Seller {
    int id;
    const char* username;
    const char* name;
    const char* description;
    const char* city;
    double latitude;
    double longitude;
    /// Dollars for each unit, where the buyer pays the transport.
    double shippingCost = 0.08;
};

namespace sellers {

// Within 50 km of Berlin.
inline constexpr Seller orchard{11, "havelblick", "Havelblick Orchards",
    "Fruit, juice and preserves from the banks of the Havel.", "Werder", 52.378, 12.934};
inline constexpr Seller garden{12, "sandacker", "Sandacker Gardens",
    "Field vegetables and herbs, cut on the day they leave.", "Beelitz", 52.236, 12.970};
inline constexpr Seller dairy{13, "kleewiese", "Kleewiese Dairy",
    "A family farm with 140 cows, hens and its own creamery.", "Bernau", 52.679, 13.587};
inline constexpr Seller mill{14, "funkenmuehle", "Funken Mill & Bakery",
    "We grind regional grain on stone and bake it next door.", "Potsdam", 52.391, 13.064};
inline constexpr Seller estate{15, "eichenrain", "Eichenrain Estate", "Pasture cattle, a butchery and sixty beehives.",
    "Oranienburg", 52.754, 13.236};
inline constexpr Seller kitchen{16, "loeffelwerk", "Löffelwerk Kitchen",
    "Small-batch cooking for caterers and delicatessens.", "Berlin", 52.487, 13.424};

// Far away.
inline constexpr Seller fishery{17, "nordkutter", "Nordkutter Fishery",
    "Day boats and a beech-wood smokehouse on the Baltic.", "Rostock", 54.092, 12.099, 0.18};
inline constexpr Seller alp{18, "gratalm", "Gratalm Cheesemakers", "Hay-milk cheese, ripened in our own cellar.",
    "Kempten", 47.727, 10.314, 0.24};
inline constexpr Seller grove{19, "soltemprano", "Finca Sol Temprano",
    "Citrus, olives and spices from the Spanish coast.", "Valencia", 39.470, -0.376, 0.32};

inline constexpr std::array all{orchard, garden, dairy, mill, estate, kitchen, fishery, alp, grove};

} // namespace sellers
} // namespace sandbox
