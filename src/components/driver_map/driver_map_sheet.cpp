#include "components/driver_map/driver_map_sheet.h"

#include "components/driver_map/driver_map_detail_panel.h"
#include "components/driver_map/driver_map_markers.h"
#include "components/drivers/driver_rules.h"
#include "components/orders/coordinate_rules.h"
#include "services/design/orvanta.h"

#include <QGuiApplication>
#include <QScreen>

using namespace OrvantaTheme;

namespace {

constexpr double mapRadius = 20;
constexpr double mapHeightShare = 0.92;
constexpr double listHeightShare = 0.72;
constexpr double selectionHeightShare = 0.44;
constexpr double selectionMaximumHeight = 420;

double screenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableSize().height() : 800;
}

QColor routeColor() {
    return isLight() ? textColor() : Colors::white;
}

QColor dimmed(double light, double dark) {
    return isLight() ? withAlpha(Colors::black, light) : withAlpha(Colors::white, dark);
}

std::optional<Json> driverOfKey(const std::vector<Json>& drivers, const QString& key) {
    for (int index = 0; const Json& driver : drivers) {
        if (driverMarkerKey(driver, index++) == key)
            return driver;
    }
    return std::nullopt;
}

} // namespace

DriverMapSheet::DriverMapSheet(DriverMapOpening opening)
    : m_flow(std::make_shared<DriverMapFlow>(std::move(opening))) {}

void DriverMapSheet::dispose() {
    m_flow->close();
    if (const auto list = m_driverList.lock())
        list->close();
}

View DriverMapSheet::build() {
    watch(*m_flow);
    for (const Notifier* notifier : m_flow->source().changes())
        watch(*notifier);
    const std::vector<Json> drivers = m_flow->source().sortedDrivers();
    return Column{
        {.spacing = 12, .padding = {0, 20, 0, 16}},
        Padding{{16, 0}, buildHeader(drivers)},
        Padding{{16, 0}, m_flow->source().sortControl()},
        Expanded{Padding{{16, 0}, buildMap(drivers)}},
        m_flow->hasSelection() ? buildSelection() : buildListButton(drivers),
    };
}

View DriverMapSheet::buildHeader(const std::vector<Json>& drivers) const {
    const TextStyle line{.size = 13, .color = dimmed(0.45, 0.54)};
    return Row{
        {.spacing = 12},
        Box{{.width = 40, .height = 40, .align = Qt::AlignCenter, .color = withAlpha(textColor(), 0.15), .radius = 14},
            IconView{Icon::MapTrifold, 20, textColor()}},
        Expanded{Column{
            {.spacing = 2},
            Text{texts().findDriver(),
                {.size = 20, .weight = 800, .color = isLight() ? Colors::black : Colors::white, .letterSpacing = -0.4},
                oneLine},
            Text{driverCountsLine(drivers, true), line, oneLine},
            Text{requiredWagonLine(m_flow->source().requiredWagonType()), line.withSize(12), oneLine},
        }},
    };
}

View DriverMapSheet::buildMap(const std::vector<Json>& drivers) {
    std::vector<MapLine> lines;
    for (const auto& points : m_flow->routeLines())
        lines.push_back({.points = points, .color = routeColor(), .width = 5});
    return MapView{{
        .tiles = TileLayer::themed(!isLight()),
        .firstView = {.fitPoints = m_flow->fitPoints(), .fitInset = DriverMapFlow::fitInset},
        .zoomRange = DriverMapFlow::zoomRange,
        .lines = std::move(lines),
        .markers = markers(drivers),
        .controller = m_flow->mapController(),
        .onMarkerTap = action(&DriverMapSheet::tapMarker),
        .onBackgroundTap = m_flow->action(&DriverMapFlow::clearSelection),
        .radius = mapRadius,
        .name = "Driver map",
    }};
}

std::vector<MapMarker> DriverMapSheet::markers(const std::vector<Json>& drivers) const {
    std::vector<MapMarker> markers;
    const Json& selected = m_flow->selectedDriver();
    if (m_flow->hasSelection()) {
        markers.push_back(pickupMarker(m_flow->pickupPoint()));
        markers.push_back(deliveryMarker(m_flow->deliveryPoint()));
    }
    for (int index = 0; const Json& driver : drivers) {
        const QString key = driverMarkerKey(driver, index++);
        if (const auto point = driverPoint(driver))
            markers.push_back(driverMarker(key, *point, isDriverOccupied(driver), isSameDriver(driver, selected)));
    }
    return markers;
}

View DriverMapSheet::buildSelection() {
    const Json& driver = m_flow->selectedDriver();
    const bool isOccupied = isDriverOccupied(driver);
    const double height = std::min(selectionHeightShare * screenHeight(), selectionMaximumHeight);
    return Box{
        {.maxHeight = height},
        Scroll{{.padding = {16, 0, 16, 4}},
            Column{
                {.spacing = 12},
                // The margin leaves room for the panel's shadow.
                Box{{.margin = {0, 0, 0, 8}}, buildDriverMapDetailPanel(*m_flow)},
                OrvantaButton{{
                    .label = isOccupied ? texts().driverOccupied() : texts().selectThisDriver(),
                    // Only while the order sheet still shows the order that the map is for.
                    .onPressed = enabledIf(!isOccupied && m_flow->source().isShowingOrder(),
                        action(&DriverMapSheet::selectShownDriver)),
                    .icon = filled(isOccupied ? Icon::Warning : Icon::CheckCircle),
                    .width = fill,
                    .height = 48,
                }},
                Center{Pressable{{.onTap = m_flow->action(&DriverMapFlow::clearSelection), .radius = 8},
                    Padding{
                        {12, 6}, Text{texts().close(), {.size = 13.5, .weight = 600, .color = dimmed(0.54, 0.6)}}}}},
            }},
    };
}

View DriverMapSheet::buildListButton(const std::vector<Json>& drivers) {
    return Padding{{16, 0},
        OrvantaButton{{
            .label = QString{"%1 %2"}.arg(drivers.size()).arg(texts().drivers()),
            .onPressed = action(&DriverMapSheet::showDriverList),
            .icon = Icon::Truck,
            .isSecondary = true,
            .width = fill,
            .height = 48,
        }}};
}

void DriverMapSheet::tapMarker(const QString& key) {
    if (const auto driver = driverOfKey(m_flow->source().sortedDrivers(), key))
        m_flow->spawn(m_flow->loadDriverRoutePreview(*driver));
}

void DriverMapSheet::selectShownDriver() {
    const Json driver = m_flow->selectedDriver();
    if (driver.isNull() || isDriverOccupied(driver))
        return;
    // The order sheet stays open for the selection; the map goes first.
    const std::shared_ptr<DriverMapFlow> flow = m_flow;
    close();
    flow->source().selectDriver(driver);
}

void DriverMapSheet::showDriverList() {
    if (const auto open = m_driverList.lock(); open && open->isOpen())
        return open->bringToFront();
    const auto list = std::make_shared<DriverListSheet>(m_flow);
    m_driverList = list;
    OrvantaBottomSheet::open(list, {.maxHeight = listHeightShare * screenHeight()});
}

DriverListSheet::DriverListSheet(std::shared_ptr<DriverMapFlow> flow) : m_flow(std::move(flow)) {}

View DriverListSheet::build() {
    for (const Notifier* notifier : m_flow->source().changes())
        watch(*notifier);
    const DriverMapSource& source = m_flow->source();
    const std::vector<Json> drivers = source.sortedDrivers();
    const EstimateContext context = source.estimateContext();
    return Scroll{{.padding = {16, 20, 16, 24}},
        Column{
            source.sortControl(),
            Gap{10},
            Text{driverCountsLine(drivers, false), {.size = 12, .weight = 600, .color = dimmed(0.54, 0.6)}, oneLine},
            Gap{4},
            Text{requiredWagonLine(source.requiredWagonType()), {.size = 12, .color = dimmed(0.45, 0.54)}, oneLine},
            Gap{12},
            Column{
                {.spacing = 8},
                each(drivers, [&](const Json& driver) { return buildCard(driver, context); }),
            },
        }};
}

View DriverListSheet::buildCard(const Json& driver, const EstimateContext& context) {
    const bool isOccupied = isDriverOccupied(driver);
    const QColor tone = isOccupied ? occupiedRed : textColor();
    const QString name = driverDisplayName(driver);
    const Json rating = driver["rating"];
    const auto distance = driverDistanceCompact(driver, context);
    const QString pricing = driverPricingDetail(driver, context.usesMiles);
    const auto price = driverEstimatedPrice(driver, context);
    const TextStyle info{.size = 12, .color = dimmed(0.54, 0.6)};

    Views infoRow;
    if (!rating.isNull()) {
        const auto value = rating.toNumber();
        infoRow.push_back(IconView{filled(Icon::Star), 11, argb(0xFFFF9500)});
        infoRow.push_back(Text{value ? QString::number(*value, 'f', 1) : rating.textOr(), info, oneLine});
    }
    if (distance) {
        infoRow.push_back(IconView{Icon::MapPin, 11, dimmed(0.26, 0.38)});
        infoRow.push_back(Text{*distance, info.withColor(dimmed(0.45, 0.54)), oneLine});
    }
    return OrvantaCard{{.padding = Insets{14}, .onTap = action(&DriverListSheet::pick, driver)},
        Row{
            {.spacing = 12},
            Box{{.width = 44, .height = 44, .align = Qt::AlignCenter, .color = withAlpha(tone, 0.12), .radius = 14},
                Text{driverInitial(name), {.size = 18, .weight = 700, .color = tone}}},
            Expanded{Column{
                {.spacing = 3},
                Text{name, {.size = 15, .weight = 600}, oneLine},
                Row{
                    {.spacing = 6},
                    Box{{.width = 8, .height = 8, .color = tone, .radius = fill}},
                    Text{isOccupied ? texts().occupied() : texts().available(),
                        {.size = 12, .weight = 600, .color = tone}, oneLine},
                },
                when(!infoRow.empty(), Row{{.spacing = 4}, std::move(infoRow)}),
                when(!pricing.isEmpty(),
                    Row{
                        {.spacing = 4, .cross = Cross::Start},
                        IconView{Icon::Gauge, 11, dimmed(0.45, 0.54)},
                        Expanded{
                            Text{pricing, {.size = 11, .weight = 600, .color = dimmed(0.45, 0.54)}, {.maxLines = 2}}},
                    }),
            }},
            when(price.has_value(),
                Text{price ? m_flow->source().money(*price) : QString{}, {.size = 15, .weight = 700}, oneLine}),
            IconView{isOccupied ? filled(Icon::Lock) : Glyph{Icon::CaretRight}, 14,
                isOccupied ? occupiedRed : dimmed(0.26, 0.3)},
        }};
}

void DriverListSheet::pick(Json driver) {
    if (isDriverOccupied(driver)) {
        TopNotification::info(context(), texts().driverCurrentlyOccupied());
        return;
    }
    // Only this sheet closes; the map shows the driver picked, with his road on its way.
    close();
    m_flow->spawn(m_flow->loadDriverRoutePreview(driver));
}

std::shared_ptr<DriverMapSheet> showExpandedDriverMap(DriverMapOpening opening) {
    auto sheet = std::make_shared<DriverMapSheet>(std::move(opening));
    OrvantaBottomSheet::open(sheet, {.maxHeight = mapHeightShare * screenHeight()});
    return sheet;
}
