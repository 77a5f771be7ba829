#include "utils/wagon_catalog.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

struct WagonCategory {
    QString id;
    QString label;
    QStringList aliases;
};

const std::vector<WagonCategory>& categories() {
    static const std::vector<WagonCategory> table = {
        {"grain", "Grain", {"grain_tipper", "grain_tanker"}},
        {"dry_bulk", "Dry Bulk",
            {"coffee_tea", "wine_alcohol", "honey_jam", "nuts_seeds", "silo_trailer", "cement_silo", "powder_tanker"}},
        {"oil", "Oil / Bitumen", {"vegetable_oil", "bitumen_tanker"}},
        {"liquid_food", "Liquid Food", {"milk_tanker", "dairy_transport", "food_tanker"}},
        {"refrigerated", "Refrigerated"},
        {"fresh_produce", "Fresh Produce"},
        {"frozen", "Frozen"},
        {"temperature_controlled", "Temperature Controlled",
            {"fish_seafood", "cheese_transport", "eggs_transport", "pharma_healthcare"}},
        {"meat", "Meat / Poultry", {"charcuterie_delicatessen", "poultry_transport"}},
        {"bakery", "Bakery"},
        {"beverage", "Beverage"},
        {"specialty", "Specialty",
            {"chocolate_confectionery", "spices_herbs", "meal_prep_catering", "organic_bio", "kosher_halal",
                "adr_general", "adr_tanker", "fuel_tanker", "chemical_tanker", "gas_tanker", "explosives_transport",
                "flammable_liquids", "corrosive_materials", "hazardous_waste"}},
        {"dry_goods", "Dry Goods",
            {"pet_food", "box_truck", "curtain_sider", "flatbed", "drop_deck", "low_loader", "container_chassis",
                "swap_body", "mega_trailer", "car_carrier", "livestock", "moving_floor", "side_loader", "crane_truck",
                "panel_van"}},
    };
    return table;
}

const WagonCategory* categoryOf(const QString& id) {
    const auto found = std::ranges::find_if(categories(),
        [&id](const WagonCategory& category) { return category.id == id || category.aliases.contains(id); });
    return found == categories().end() ? nullptr : &*found;
}

} // namespace

QString normalizeWagonTypeId(const QString& type) {
    const QString id = type.trimmed().toLower();
    const WagonCategory* category = categoryOf(id);
    return category ? category->id : id;
}

QString wagonLabelFromType(const QString& type) {
    QString id = normalizeWagonTypeId(type);
    if (const WagonCategory* category = categoryOf(id))
        return category->label;

    QStringList words = id.replace('_', ' ').split(' ');
    for (QString& word : words)
        word = word.left(1).toUpper() + word.mid(1);
    return words.join(' ');
}
