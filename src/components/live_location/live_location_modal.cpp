#include "components/live_location/live_location_modal.h"

#include "services/design/notice.h"
#include "services/design/orvanta.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

using namespace OrvantaTheme;

namespace {

constexpr double mapRadius = 25;
constexpr double statusDot = 8;
constexpr int liveMaximumTileZoom = 19;
constexpr ZoomRange liveZoomRange{5, 18};

/// A badge 40 across with the driver's initial, in a box that leaves room for its shadow.
MapMarker nearbyDriverMarker(const NearbyDriver& driver, int index) {
    const bool isDark = !isLight();
    const QColor surface = isDark ? argb(0xFF2C2C2E) : Colors::white;
    const QColor ring = withAlpha(textColor(), 0.6);
    const QColor letter = textColor();
    const QFont font = TextStyle{.size = 16, .weight = 700}.resolved().font();
    return {
        .key = QString{"nearby %1"}.arg(index),
        .point = driver.point,
        .size = {48, 48},
        .takesTaps = false,
        .paint =
            [=](QPainter& painter, QSizeF size) {
                const QRectF badge{(size.width() - 40) / 2, (size.height() - 40) / 2, 40, 40};
                Shadow{withAlpha(Colors::black, 0.18), 4, {0, 1}}.paint(painter, badge, ::fill);
                painter.setPen({ring, 1.5});
                painter.setBrush(surface);
                painter.drawEllipse(badge.adjusted(0.75, 0.75, -0.75, -0.75));
                painter.setFont(font);
                painter.setPen(letter);
                painter.drawText(badge, Qt::AlignCenter, driver.initial);
            },
        .look = QString{"nearby %1 %2 %3"}.arg(isDark).arg(driver.initial).arg(font.pointSizeF()),
    };
}

MapMarker deliveryMarker(GeoPoint point) {
    const QColor fill = textColor();
    // White on the dark theme's white square would vanish.
    const QColor pin = isLight() ? Colors::white : backgroundColor();
    return {
        .key = "delivery",
        .point = point,
        .size = {32, 32},
        .takesTaps = false,
        .paint =
            [fill, pin](QPainter& painter, QSizeF size) {
                const QRectF square{(size.width() - 28) / 2, (size.height() - 28) / 2, 28, 28};
                Shadow{withAlpha(Colors::black, 0.2), 4, {0, 1}}.paint(painter, square, 6);
                painter.setPen({Colors::white, 2});
                painter.setBrush(fill);
                painter.drawRoundedRect(square.adjusted(1, 1, -1, -1), 6, 6);
                paintGlyph(painter, filled(Icon::MapPin), square.center(), 16, pin);
            },
        .look = "delivery " + fill.name(),
    };
}

/// A dot in a disc in a halo, standing on the driver's point.
MapMarker driverMarker(GeoPoint point) {
    const bool isDark = !isLight();
    const QColor halo = isDark ? withAlpha(Colors::white, 0.2) : withAlpha(Colors::black, 0.1);
    const QColor disc = isDark ? Colors::white : Colors::black;
    const QColor dot = isDark ? Colors::black : Colors::white;
    return {
        .key = "driver",
        .point = point,
        .size = {50, 50},
        .anchor = MapMarker::Anchor::Above,
        .takesTaps = false,
        .paint =
            [=](QPainter& painter, QSizeF size) {
                const QPointF middle{size.width() / 2, size.height() / 2};
                painter.setPen(Qt::NoPen);
                painter.setBrush(halo);
                painter.drawEllipse(middle, 25, 25);
                painter.setBrush(disc);
                painter.drawEllipse(middle, 18, 18);
                painter.setBrush(dot);
                painter.drawEllipse(middle, 6, 6);
            },
        .look = QString{"driver %1"}.arg(isDark),
    };
}

} // namespace

LiveLocationModal::LiveLocationModal(LiveLocationOrder order)
    : m_flow(std::make_shared<LiveLocationFlow>(std::move(order))) {}

void LiveLocationModal::initState() {
    m_flow->start();
}

void LiveLocationModal::dispose() {
    m_flow->stop();
}

View LiveLocationModal::build() {
    watch(*m_flow);
    return Column{
        {.padding = {0, 24, 0, 0}},
        Padding{{24, 0}, buildHeader()},
        Expanded{Padding{Insets{24}, buildMap()}},
    };
}

View LiveLocationModal::buildHeader() {
    const bool isLoading = m_flow->isLoading();
    const auto& driver = m_flow->driver();
    const QString status = isLoading ? "Updating..." : ageText(driver ? driver->seenAt : std::nullopt, Clock::now());
    return Row{
        {.spacing = 12},
        IconView{filled(Icon::MapPin), 26, textColor()},
        Expanded{Column{
            {.spacing = 2},
            Text{texts().liveLocation(), titleMedium().withSize(20).withWeight(700).withLetterSpacing(-0.55), oneLine},
            Row{
                {.spacing = 6},
                Box{{.width = statusDot,
                    .height = statusDot,
                    .color = isLoading ? Tones::orange : Tones::green,
                    .radius = fill}},
                Text{status, bodySmall().withColor(hintColor(0.6)), oneLine},
            },
        }},
        OrvantaButton::icon(Icon::ArrowClockwise, texts().refresh(), m_flow->action(&LiveLocationFlow::loadLocation),
            {.size = 44, .isSecondary = true}),
    };
}

View LiveLocationModal::buildMap() const {
    const MapCamera first = m_flow->firstCamera();
    return MapView{{
        .tiles = TileLayer::themed(!isLight(), liveMaximumTileZoom),
        .firstView = {.center = first.center, .zoom = first.zoom},
        .zoomRange = liveZoomRange,
        .markers = markers(),
        .controller = m_flow->mapController(),
        .radius = mapRadius,
        .name = texts().liveLocation(),
    }};
}

std::vector<MapMarker> LiveLocationModal::markers() const {
    std::vector<MapMarker> markers;
    for (int index = 0; const NearbyDriver& driver : m_flow->nearbyDrivers())
        markers.push_back(nearbyDriverMarker(driver, index++));
    if (const auto& delivery = m_flow->deliveryPoint())
        markers.push_back(deliveryMarker(*delivery));
    if (const auto& driver = m_flow->driver())
        markers.push_back(driverMarker(driver->point));
    return markers;
}

void showLiveLocation(LiveLocationOrder order) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double height = screen ? 0.85 * screen->availableSize().height() : fill;
    OrvantaBottomSheet::open(std::make_shared<LiveLocationModal>(std::move(order)), {.maxHeight = height});
}
