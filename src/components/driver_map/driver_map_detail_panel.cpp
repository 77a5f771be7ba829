#include "components/driver_map/driver_map_detail_panel.h"

#include "components/driver_map/driver_map_markers.h"
#include "components/drivers/driver_rules.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;

namespace {

/// The panel's colours, by the theme.
struct Palette {
    QColor primary = pick(argb(0xFF0A0A0A), Colors::white);
    QColor secondary = pick(argb(0xFF636366), withAlpha(Colors::white, 0.6));
    QColor chipFill = pick(argb(0xFFE5E5EA), argb(0xFF3A3A3C));
    QColor surface = pick(Colors::white, argb(0xFF1C1C1E));
    QColor border = pick(withAlpha(Colors::black, 0.06), withAlpha(Colors::white, 0.1));
    QColor shadow = pick(withAlpha(Colors::black, 0.1), withAlpha(Colors::black, 0.45));
    Gradient avatar{
        pick(QList<QColor>{argb(0xFF5A5A5A), argb(0xFF2E2E2E)}, QList<QColor>{argb(0xFF3A3A3A), argb(0xFF1A1A1A)})};
    QColor figures = pick(argb(0xFFF2F2F7), argb(0xFF2C2C2E));
};

View statusPill(bool isOccupied) {
    const QColor tone = isOccupied ? occupiedRed : textColor();
    return Box{
        {.padding = {10, 5}, .color = withAlpha(tone, isLight() ? 0.12 : 0.22), .radius = fill},
        Text{isOccupied ? texts().occupied() : texts().free(), {.size = 12, .weight = 800, .color = tone}, oneLine},
    };
}

View header(const Json& driver, const Palette& palette) {
    const QString handle = mapDriverHandle(driver);
    const double rating = driverDoubleByKeys(driver, {"rating"}).value_or(0);
    return Row{
        {.spacing = 12, .cross = Cross::Start},
        Box{{.width = 44, .height = 44, .align = Qt::AlignCenter, .gradient = palette.avatar, .radius = 14},
            Text{mapDriverInitial(handle), {.size = 18, .weight = 800, .color = Colors::white}}},
        Expanded{Column{
            {.spacing = 6},
            Text{handle, {.size = 18, .weight = 800, .color = palette.primary, .letterSpacing = -0.35}, oneLine},
            Row{
                {.spacing = 2},
                IconView{filled(Icon::Star), 22, rating > 0 ? argb(0xFFFFB020) : withAlpha(palette.secondary, 0.5)},
                Text{rating > 0 ? QString::number(rating, 'f', 1) : QString("—"),
                    {.size = 15, .weight = 700, .color = palette.primary}},
                Gap{6},
                statusPill(isDriverOccupied(driver)),
            },
        }},
    };
}

View sectionChip(const SectionStates& states, int index, bool isOccupied, const Palette& palette) {
    const std::optional<bool> state = states[static_cast<size_t>(index)];
    const QColor tone = !state ? palette.secondary : *state ? textColor() : occupiedRed;
    return Box{
        {.padding = {12, 8}, .color = palette.chipFill, .radius = 12, .border = {withAlpha(tone, state ? 0.35 : 0.2)}},
        Text{sectionChipText(states, index, isOccupied), {.size = 12, .weight = 700, .color = tone}, oneLine},
    };
}

View sections(const Json& driver, const Palette& palette) {
    const SectionStates states = driverSectionStates(driver);
    if (states.empty()) {
        return Box{
            {.margin = {0, 12, 0, 0}, .padding = {12, 10}, .color = palette.chipFill, .radius = 12},
            Text{"No compartment data for this vehicle.", {.size = 12, .weight = 600, .color = palette.secondary}},
        };
    }
    Views chips;
    for (int index = 0; index < static_cast<int>(states.size()); ++index)
        chips.push_back(sectionChip(states, index, isDriverOccupied(driver), palette));
    return Column{
        {.spacing = 8, .padding = {0, 14, 0, 0}},
        Text{
            sectionSummaryLine(states), {.size = 11, .weight = 700, .color = palette.secondary, .letterSpacing = 0.15}},
        Wrap{{.spacing = 8, .lineSpacing = 8}, std::move(chips)},
    };
}

View statBlock(const QString& label, const QString& value, const Palette& palette, bool emphasize = false) {
    return Expanded{Column{
        {.spacing = 4},
        Text{label, {.size = 11, .weight = 600, .color = palette.secondary, .letterSpacing = 0.2}, oneLine},
        Text{value,
            {.size = emphasize ? 17.0 : 15.0,
                .weight = 800,
                .color = palette.primary,
                .letterSpacing = -0.3,
                .lineHeight = 1.15},
            {.maxLines = 2}},
    }};
}

View legChip(const QString& text) {
    return Box{
        {.padding = {10, 8}, .color = withAlpha(textColor(), 0.14), .radius = 12},
        Text{text, {.size = 11, .weight = 700, .color = textColor(), .lineHeight = 1.25}},
    };
}

View figures(const DriverMapFlow& flow, const DriverRouteSummary& summary, const Palette& palette) {
    const Json& driver = flow.selectedDriver();
    const EstimateContext context = flow.source().estimateContext();
    const auto distance = [&](std::optional<double> km) { return formatRouteDistance(km, context.usesMiles); };
    const auto price = driverEstimatedPrice(driver, context, summary.totalKm);
    return Column{
        {.spacing = 8},
        Box{{.padding = Insets{12}, .color = palette.figures, .radius = 16},
            Row{
                {.spacing = 10, .cross = Cross::Start},
                statBlock("Total distance", distance(summary.totalKm), palette),
                statBlock("Rate", mapDriverRate(driver, context.usesMiles), palette),
                statBlock("Total price", price ? flow.source().money(*price) : QString("—"), palette, true),
            }},
        Padding{
            {0, 4, 0, 0}, Text{"Route", {.size = 12, .weight = 800, .color = palette.secondary, .letterSpacing = 0.2}}},
        Wrap{
            {.spacing = 8, .lineSpacing = 8},
            legChip(texts().routePreviewRouteToPickup() + ' ' + distance(summary.toPickupKm) + " · "
                + formatRouteDuration(summary.toPickupMin)),
            legChip(texts().routePreviewPickupToDelivery() + ' ' + distance(summary.pickupToDeliveryKm) + " · "
                + formatRouteDuration(summary.pickupToDeliveryMin)),
        },
    };
}

View routePart(const DriverMapFlow& flow, const Palette& palette) {
    if (flow.isRouteLoading()) {
        return Row{
            {.spacing = 12},
            TilvanaLoadingIndicator{20, pick(textColor(), withAlpha(Colors::white, 0.7))},
            Text{"Loading route…", {.size = 13, .weight = 600, .color = palette.secondary}},
        };
    }
    if (const auto& summary = flow.routeSummary())
        return figures(flow, *summary, palette);
    return Text{"Tap the map background to clear, or wait for route preview.",
        {.size = 12, .color = palette.secondary, .lineHeight = 1.35}};
}

} // namespace

View buildDriverMapDetailPanel(const DriverMapFlow& flow) {
    const Palette palette;
    const Json& driver = flow.selectedDriver();
    return Box{
        {.padding = {18, 16, 18, 14},
            .color = palette.surface,
            .radius = 22,
            .border = {palette.border},
            .shadow = {palette.shadow, 28, {0, 12}}},
        Column{
            header(driver, palette),
            sections(driver, palette),
            Gap{16},
            routePart(flow, palette),
        },
    };
}
