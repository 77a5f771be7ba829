#include "components/drivers/section_rules.h"

#include "components/drivers/driver_rules.h"

#include <algorithm>
#include <set>

namespace {

/// A list or map as it stands, or decoded from its JSON text; null for anything else.
Json structured(const Json& value) {
    if (value.isString()) {
        const QString text = value.string()->trimmed();
        return text.isEmpty() ? Json() : Json::tryParse(text).value_or(Json());
    }
    return value;
}

std::optional<bool> stateOf(const Json& item) {
    if (item.isNull())
        return std::nullopt;
    if (item.isBool())
        return item.isTrue();
    if (item.isNumber())
        return *item.number() != 0;
    const QString text = item.textOr().trimmed().toLower();
    if (text == "free" || text == "available" || text == "true" || text == "1" || text == "yes")
        return true;
    if (text == "occupied" || text == "busy" || text == "false" || text == "0" || text == "no")
        return false;
    return std::nullopt;
}

std::optional<SectionStates> fromStates(const Json& driver) {
    const Json list = structured(driver["section_states"]);
    if (!list.isArray() || list.isEmpty())
        return std::nullopt;
    SectionStates states;
    for (const Json& item : list.items())
        states.push_back(stateOf(item));
    if (std::ranges::none_of(states, [](const auto& state) { return state.has_value(); })) {
        states.assign(states.size(), !isDriverOccupied(driver));
        return states;
    }
    const auto freeCount = driverIntByKeys(driver, {"free_sections", "available_sections"});
    const auto count = [&](bool free) { return std::ranges::count(states, std::optional{free}); };
    // Some backends send the occupation where the freedom is meant; the count of free sections tells.
    if (freeCount && *freeCount == count(false) && *freeCount != count(true)) {
        for (auto& state : states) {
            if (state)
                state = !*state;
        }
    }
    return states;
}

std::optional<SectionStates> fromOccupiedIndices(const Json& driver) {
    const Json list = driver["occupied_section_indices"];
    if (!list.isArray() || list.isEmpty())
        return std::nullopt;
    std::set<qint64> occupied;
    for (const Json& item : list.items()) {
        if (const auto index = item.toInteger())
            occupied.insert(*index);
    }
    const qint64 count = driverSectionCount(driver).value_or(occupied.empty() ? 0 : *occupied.rbegin() + 1);
    if (count <= 0)
        return std::nullopt;
    SectionStates states;
    for (qint64 index = 0; index < count; ++index)
        states.push_back(!occupied.contains(index));
    return states;
}

Json layoutList(const Json& layout) {
    if (layout.isArray())
        return layout;
    if (layout.isObject()) {
        const Json list = layout.first({"sections", "compartments", "items"});
        return list.isArray() ? list : Json::array();
    }
    return Json::array();
}

std::optional<bool> layoutEntryState(const Json& entry, bool driverOccupied) {
    if (!entry.isObject())
        return std::nullopt;
    if (const Json flag = entry.first({"is_occupied", "occupied", "busy"}); !flag.isNull())
        return !isTruthy(flag);
    if (const Json flag = entry.first({"is_free", "free", "available", "is_available"}); !flag.isNull())
        return isTruthy(flag);
    const Json load = entry.first({"current_load", "load", "quantity", "filled"});
    if (load.isNumber())
        return *load.number() <= 0;
    if (load.isString()) {
        bool ok = false;
        const double value = load.string()->trimmed().replace(',', '.').toDouble(&ok);
        if (ok)
            return value <= 0;
    } else if (!load.isNull()) {
        return false;
    }
    return !driverOccupied;
}

SectionStates fromLayout(const Json& driver) {
    SectionStates states;
    for (const Json& entry : layoutList(structured(driver["vehicle_sections"])).items())
        states.push_back(layoutEntryState(entry, isDriverOccupied(driver)));
    return states;
}

bool explicitlyFree(const Json& entry) {
    const Json flag = entry.first({"is_free", "free", "available"});
    const QString text = flag.string().value_or("").toLower();
    return flag == Json(true) || (flag.isNumber() && *flag.number() == 1) || text == "1" || text == "true";
}

qint64 explicitlyFreeIn(const Json& list) {
    return std::ranges::count_if(list.items(),
        [](const Json& entry) { return entry.isObject() && explicitlyFree(entry); });
}

} // namespace

SectionStates driverSectionStates(const Json& driver) {
    if (auto states = fromStates(driver))
        return *states;
    if (auto states = fromOccupiedIndices(driver))
        return *states;
    return fromLayout(driver);
}

std::optional<qint64> freeSectionsFromLayout(const Json& value) {
    const Json layout = structured(value);
    if (layout.isObject()) {
        if (const auto own = driverIntByKeys(layout, {"free_sections", "available_sections", "sections_free", "free"}))
            return own;
        const Json sections = layout["sections"];
        return sections.isArray() ? std::optional{explicitlyFreeIn(sections)} : std::nullopt;
    }
    return layout.isArray() ? std::optional{explicitlyFreeIn(layout)} : std::nullopt;
}

std::optional<qint64> driverSectionCount(const Json& driver) {
    const auto count = driverIntByKeys(driver,
        {"sections_count", "section_count", "number_of_sections", "cargo_sections", "wagon_sections",
            "compartment_count", "compartments"});
    return count ? std::optional{std::max<qint64>(*count, 0)} : std::nullopt;
}

std::optional<qint64> driverFreeSectionCount(const Json& driver) {
    if (const auto free = driverIntByKeys(driver,
            {"free_sections", "sections_free", "available_sections", "free_compartments", "available_compartments"}))
        return free;
    return freeSectionsFromLayout(driver["vehicle_sections"]);
}

bool driverHasSections(const Json& driver, std::optional<qint64> sectionCount) {
    const Json flag =
        driver.first({"has_sections", "sectional_loading_enabled", "is_sectioned", "sectioned", "has_compartments"});
    // A boolean or a number decides either way; a text only when it says yes.
    if (flag.isBool() || flag.isNumber() || isTruthy(flag))
        return isTruthy(flag);
    return sectionCount.value_or(0) >= 1;
}

QString driverSectionsDetail(const Json& driver) {
    const auto sections = driverSectionCount(driver);
    const auto free = driverFreeSectionCount(driver);
    if (!driverHasSections(driver, sections) && !sections && !free)
        return {};
    if (sections && free)
        return QString("Sections: %1 • Free: %2").arg(*sections).arg(*free);
    if (sections)
        return QString("Sections: %1").arg(*sections);
    if (free)
        return QString("Free sections: %1").arg(*free);
    return "Sectioned wagon";
}

SectionFigures sectionFigures(const Json& driver) {
    const SectionStates states = driverSectionStates(driver);
    SectionFigures figures;
    const auto count = driverSectionCount(driver);
    figures.sectionCount = count.value_or(static_cast<qint64>(states.size()));
    figures.freeCount = driverFreeSectionCount(driver).value_or(std::ranges::count(states, std::optional{true}));
    figures.showsSections = figures.sectionCount > 1 || states.size() > 1;
    figures.occupiedCount = figures.sectionCount >= 1
        ? std::clamp(figures.sectionCount - figures.freeCount, qint64{0}, figures.sectionCount)
        : 0;
    for (qint64 index = 0; index < figures.sectionCount; ++index) {
        const std::optional<bool> state =
            index < static_cast<qint64>(states.size()) ? states[index] : std::optional{index < figures.freeCount};
        figures.shown.push_back(state);
        if (state != std::optional{false})
            figures.selectable.push_back(index);
    }
    figures.showsChoice = figures.showsSections && !figures.selectable.empty();
    return figures;
}
