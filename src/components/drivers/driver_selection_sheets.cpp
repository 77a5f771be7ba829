#include "components/drivers/driver_selection_sheets.h"

#include "components/drivers/section_rules.h"
#include "components/money/charge_doubt_view.h"
#include "components/orders/driver_split_sheet.h"
#include "components/orders/order_sheet_style.h"
#include "components/orders/quantity_rules.h"
#include "services/design/orvanta.h"

#include <algorithm>

using namespace OrvantaTheme;
namespace Style = OrderSheetStyle;

namespace {

constexpr QColor red = argb(0xFFFF3B30);
constexpr QColor orange = argb(0xFFFF9500);
constexpr QColor green = argb(0xFF34C759);
constexpr double maximumFill = 999;

/// The order against one driver's vehicle, when both are known.
struct CapacityCheck {
    bool fits = false;
    OrderQuantity order;
    OrderQuantity vehicle;
    double fill = 0;
    double orderBase = 0;
    double vehicleBase = 0;
};

std::optional<CapacityCheck> capacityCheck(const Json& order, const Json& driver) {
    const OrderQuantity total = orderTotalQuantity(order);
    const auto capacity = vehicleCapacityFor(driver, total.unit);
    if (!capacity || total.quantity <= 0)
        return std::nullopt;
    CapacityCheck check{
        .order = total,
        .vehicle = *capacity,
        .orderBase = normalizeToBase(total.unit, total.quantity),
        .vehicleBase = normalizeToBase(capacity->unit, capacity->quantity),
    };
    check.fits = check.orderBase <= check.vehicleBase;
    check.fill = check.vehicleBase > 0 ? std::clamp(check.orderBase / check.vehicleBase * 100, 0.0, maximumFill) : 0;
    return check;
}

View centredLine(Glyph glyph, const QString& text, QColor iconColor = {}) {
    return Row{
        {.spacing = 6, .main = Main::Center},
        IconView{glyph, 16, iconColor.isValid() ? iconColor : hintColor(0.6)},
        Text{text, {.size = 13, .color = hintColor(0.75)}},
    };
}

View tintedNote(Glyph glyph, const QString& text, QColor tint) {
    return Box{{.padding = 12, .color = withAlpha(tint, 0.12), .radius = 12},
        Row{
            {.spacing = 10, .cross = Cross::Start},
            IconView{glyph, 18, tint},
            Expanded{Text{text, {.size = 13}}},
        }};
}

/// The figures of the confirmation, read once when it opens.
struct ConfirmationFigures {
    QString name;
    Json rating;
    QString vehicle;
    std::optional<double> price;
    QString sections;
    QString pricing;
    std::optional<SuggestedSplit> split;
};

class DriverConfirmationSheet final : public Sheet {
public:
    DriverConfirmationSheet(std::shared_ptr<DriverSearch> search, Json driver, std::optional<qint64> sectionIndex)
        : m_search(std::move(search)), m_driver(std::move(driver)), m_sectionIndex(sectionIndex) {
        const EstimateContext context = m_search->estimateContext();
        const Json& order = m_search->order();
        m_figures = {
            .name = driverDisplayName(m_driver),
            .rating = m_driver["rating"],
            .vehicle = m_driver["vehicle_type"].textOr(),
            .price = driverEstimatedPrice(m_driver, context),
            .sections = driverSectionsDetail(m_driver),
            .pricing = driverPricingDetail(m_driver, context.usesMiles),
        };
        m_figures.split = suggestedSplitForDriver(order, m_driver);
        if (!m_figures.split)
            m_figures.split = splitHintFromDriver(order, m_driver);
    }

    View build() override {
        // The button follows the search, so that no other tab, nor another road to the shipping, sends a second
        // selection.
        watch(*m_search);
        const ConfirmationFigures& figures = m_figures;
        const bool isBlocked = !m_search->mayOffer();
        const QString price = figures.price ? m_search->session().money(*figures.price) : QString();
        Views details;
        if (!figures.rating.isNull() || !figures.vehicle.isEmpty())
            details.push_back(Row{
                {.spacing = 6, .main = Main::Center},
                when(!figures.rating.isNull(), IconView{filled(Icon::Star), 16, orange}),
                when(!figures.rating.isNull(), Text{driverRatingText(figures.rating), {.size = 13}, oneLine}),
                when(!figures.vehicle.isEmpty(), IconView{Icon::Car, 16, hintColor(0.6)}),
                when(!figures.vehicle.isEmpty(), Text{figures.vehicle, {.size = 13}, oneLine}),
            });
        if (!figures.sections.isEmpty())
            details.push_back(centredLine(Icon::SquareSplitHorizontal, figures.sections));
        if (!figures.pricing.isEmpty())
            details.push_back(centredLine(Icon::Gauge, figures.pricing));
        return Scroll{Column{
            {.spacing = 14, .cross = Cross::Center, .padding = {20, 16, 20, 20}},
            Box{{.width = 64, .height = 64, .align = Qt::AlignCenter, .color = Style::surfaceMuted(), .radius = 18},
                Text{driverInitial(figures.name), {.size = 26, .weight = 700}, oneLine}},
            Text{figures.name, titleMedium(), centered},
            details,
            when(figures.price.has_value(),
                Box{{.padding = {16, 10}, .color = Style::surfaceMuted(), .radius = 12},
                    Row{
                        {.spacing = 10},
                        Text{texts().estimatedPrice(), {.size = 13, .color = hintColor(0.7)}, oneLine},
                        Text{price, {.size = 16, .weight = 700}, oneLine},
                    }}),
            Text{texts().confirmDriverSelection(), {.size = 15, .weight = 600}, centered},
            figures.split ? tintedNote(Icon::GitBranch, splitNote(), orange) : View{},
            when(figures.price.has_value(),
                tintedNote(Icon::CreditCard,
                    "Shipping cost (" + price + ") will be charged automatically upon confirmation.", textColor())),
            m_search->isSelectionInDoubt()
                ? chargeInDoubtNotice(m_search->orderCharges(), Money::Shipping, RequestKind::Payment)
                : doubtHoldingNotice(m_search->orderCharges(), Control::RequestDriver, Money::Shipping)
                      .value_or(View{OrvantaButton{{
                          .label = texts().selectThisDriver(),
                          .onPressed = enabledIf(!isBlocked, action(&DriverConfirmationSheet::select)),
                          .icon = Icon::Check,
                          .isLoading = m_search->isSelecting() || (isBlocked && !m_search->hasDirectRequest()),
                          .width = fill,
                      }}}),
        }};
    }

private:
    QString splitNote() const {
        const SuggestedSplit& split = *m_figures.split;
        return "Split suggested: " + fmtQty(split.fittingQty) + ' ' + split.unit + " fit, " + fmtQty(split.remainingQty)
            + ' ' + split.unit + " as new order.";
    }

    void select() {
        close();
        if (const auto& split = m_figures.split)
            m_search->spawn(showDriverSplit(m_search, m_driver, split->unit, split->fittingQty, split->remainingQty,
                m_sectionIndex));
        else
            m_search->spawn(m_search->selectDriverDirectly(m_driver, m_sectionIndex));
    }

    const std::shared_ptr<DriverSearch> m_search;
    const Json m_driver;
    const std::optional<qint64> m_sectionIndex;
    ConfirmationFigures m_figures;
};

QString sectionStateText(const std::optional<bool>& state) {
    return state ? (*state ? "free" : "occupied") : "unknown";
}

class VehicleCapacitySheet final : public Sheet {
public:
    VehicleCapacitySheet(std::shared_ptr<DriverSearch> search, Json driver, CapacityCheck check)
        : m_search(std::move(search)),
          m_driver(std::move(driver)),
          m_check(std::move(check)),
          m_sections(sectionFigures(m_driver)) {
        if (!m_sections.selectable.empty())
            m_selected = m_sections.selectable.front();
    }

    View build() override {
        const QColor fitTint = m_check.fits ? green : red;
        return Scroll{Column{
            {.spacing = 16, .padding = {24, 16, 24, 24}},
            Style::subSheetHeader(Style::iconBox(Icon::Cube, 44, withAlpha(m_check.fits ? green : orange, 0.16),
                                      m_check.fits ? textColor() : orange),
                texts().vehicleCapacityCheck(), nameOf()),
            Row{
                {.spacing = 12},
                Expanded{tile(texts().orders(), fmtQty(m_check.order.quantity) + ' ' + m_check.order.unit)},
                Expanded{tile(texts().vehicle(), fmtQty(m_check.vehicle.quantity) + ' ' + m_check.vehicle.unit)},
            },
            when(m_sections.showsSections, sectionBlock()),
            when(m_sections.showsChoice, choiceBlock()),
            Box{{.padding = 14, .color = withAlpha(fitTint, 0.12), .radius = 12},
                Column{
                    {.spacing = 10},
                    Row{
                        {.spacing = 10},
                        IconView{m_check.fits ? Icon::CheckCircle : Icon::Warning, 20, m_check.fits ? green : red},
                        Expanded{Text{m_check.fits ? texts().orderFitsVehicle() : texts().orderDoesntFitVehicle(),
                            {.size = 14,
                                .weight = 600,
                                .color = m_check.fits ? (isLight() ? argb(0xFF1B5E20) : green)
                                                      : (isLight() ? argb(0xFFB71C1C) : red)}}},
                        Style::badge(QString::number(m_check.fill, 'f', 0) + '%'),
                    },
                    fillBar(),
                }},
            buttons(),
        }};
    }

private:
    QString nameOf() const {
        if (const auto name = m_driver.first({"name", "username"}).text(); name && !name->isEmpty())
            return *name;
        return texts().findDriver();
    }

    static View tile(const QString& caption, const QString& value) {
        return Box{{.padding = 14, .color = Style::surfaceMuted(), .radius = 12},
            Column{
                {.spacing = 4},
                Text{caption, {.size = 12, .color = hintColor(0.6)}, oneLine},
                Text{value, {.size = 17, .weight = 700}, oneLine},
            }};
    }

    View fillBar() const {
        const double share = std::clamp(m_check.fill, 0.0, 100.0) / 100;
        return Box{{.height = 5, .color = withAlpha(textColor(), 0.1), .radius = 3},
            Row{
                when(share > 0,
                    Expanded{Box{{.height = 5, .color = m_check.fits ? textColor() : red, .radius = 3}},
                        std::max(1, static_cast<int>(share * 1000))}),
                when(share < 1, Expanded{Box{{.height = 5}}, std::max(1, static_cast<int>((1 - share) * 1000))}),
            }};
    }

    View sectionBlock() const {
        Views chips;
        for (size_t index = 0; index < m_sections.shown.size(); ++index) {
            const auto& state = m_sections.shown[index];
            const QColor ink = state ? (*state ? textColor() : red) : hintColor(0.5);
            chips.push_back(Box{{.padding = {10, 6}, .color = withAlpha(ink, 0.12), .radius = 14},
                Text{QString("S%1: %2").arg(index + 1).arg(sectionStateText(state)), {.size = 12, .color = ink},
                    oneLine}});
        }
        return Column{
            {.spacing = 8},
            Text{"Section status", Style::sectionLabelStyle()},
            Text{QString("Free: %1 • Occupied: %2").arg(m_sections.freeCount).arg(m_sections.occupiedCount),
                {.size = 13}},
            Wrap{{.spacing = 8, .lineSpacing = 8}, chips},
        };
    }

    View choiceBlock() {
        Views chips;
        for (const qint64 index : m_sections.selectable) {
            const bool isSelected = m_selected == index;
            const QString label = QString("S%1").arg(index + 1);
            chips.push_back(Pressable{{.onTap = action(&VehicleCapacitySheet::choose, index),
                                          .name = label,
                                          .isChecked = isSelected,
                                          .radius = 14},
                Box{{.padding = {14, 8}, .color = isSelected ? textColor() : Style::surfaceMuted(), .radius = 14},
                    Text{label, {.size = 13, .weight = 700, .color = isSelected ? backgroundColor() : textColor()},
                        oneLine}}});
        }
        return Column{
            {.spacing = 8},
            Text{"Choose section for this order", Style::sectionLabelStyle()},
            Wrap{{.spacing = 8, .lineSpacing = 8}, chips},
        };
    }

    View buttons() {
        const View select = OrvantaButton{{
            .label = texts().selectThisDriver(),
            .onPressed = action(&VehicleCapacitySheet::proceed),
            .icon = Icon::Check,
            .width = fill,
        }};
        if (m_check.fits)
            return select;
        return Column{
            {.spacing = 10},
            OrvantaButton{{
                .label = texts().splitReleaseRemainder(),
                .onPressed = action(&VehicleCapacitySheet::split),
                .icon = Icon::GitBranch,
                .width = fill,
            }},
            OrvantaButton{{
                .label = texts().proceedAnyway(),
                .onPressed = action(&VehicleCapacitySheet::proceed),
                .isSecondary = true,
                .width = fill,
            }},
        };
    }

    void choose(qint64 index) { setState(m_selected, index); }

    void proceed() {
        close();
        showRegularDriverConfirmation(m_search, m_driver, m_selected);
    }

    void split() {
        close();
        const SuggestedSplit parts = splitOver(m_check.order, m_check.orderBase, m_check.vehicleBase);
        m_search->spawn(showDriverSplit(m_search, m_driver, parts.unit, parts.fittingQty, parts.remainingQty,
            std::nullopt));
    }

    const std::shared_ptr<DriverSearch> m_search;
    const Json m_driver;
    const CapacityCheck m_check;
    const SectionFigures m_sections;
    std::optional<qint64> m_selected;
};

} // namespace

void confirmDriverSelection(std::shared_ptr<DriverSearch> search, Json driver) {
    if (const auto check = capacityCheck(search->order(), driver)) {
        OrvantaBottomSheet::open(std::make_shared<VehicleCapacitySheet>(search, std::move(driver), *check),
            {.maxHeight = 520});
        return;
    }
    showRegularDriverConfirmation(std::move(search), std::move(driver));
}

void showRegularDriverConfirmation(std::shared_ptr<DriverSearch> search, Json driver,
    std::optional<qint64> selectedSectionIndex) {
    OrvantaBottomSheet::open(std::make_shared<DriverConfirmationSheet>(std::move(search), std::move(driver),
                                 selectedSectionIndex),
        {.maxHeight = 420});
}

Task<> showDriverSplit(std::shared_ptr<DriverSearch> search, Json driver, QString unit, double fitting,
    double remaining, std::optional<qint64> sectionIndex) {
    if (!search->isOpen())
        co_return;
    const bool isConfirmed = co_await askDriverSplit({
        .driver = driver,
        .unit = unit,
        .fittingQty = fitting,
        .remainingQty = remaining,
        .sectionIndex = sectionIndex,
        // As the confirmation of a driver: nothing is offered that the search would not send.
        .isBusy =
            [weak = std::weak_ptr(search)] {
                const auto self = weak.lock();
                return self && !self->mayOffer();
            },
    });
    if (isConfirmed)
        co_await search->selectDriverDirectlyWithSplit(driver, sectionIndex, unit, remaining, fitting);
}
