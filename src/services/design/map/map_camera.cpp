#include "services/design/map/map_camera.h"

#include <QLineF>

#include <cmath>
#include <numbers>

namespace MapProjection {

QPointF worldPoint(GeoPoint point) {
    const double latitude = std::clamp(point.latitude, -maximumLatitude, maximumLatitude) * std::numbers::pi / 180;
    const double x = (point.longitude + 180) / 360;
    const double y = (1 - std::log(std::tan(latitude) + 1 / std::cos(latitude)) / std::numbers::pi) / 2;
    return {x, y};
}

GeoPoint geoPoint(QPointF world) {
    const double latitude = std::atan(std::sinh(std::numbers::pi * (1 - 2 * world.y()))) * 180 / std::numbers::pi;
    return {latitude, world.x() * 360 - 180};
}

double worldSize(double zoom) {
    return tileSize * std::exp2(zoom);
}

} // namespace MapProjection

namespace {

double normalisedLongitude(double longitude) {
    const double wrapped = std::fmod(longitude + 180, 360);
    return (wrapped < 0 ? wrapped + 360 : wrapped) - 180;
}

} // namespace

QTransform MapCamera::worldToView(QSizeF viewport) const {
    const double scale = MapProjection::worldSize(zoom);
    const QPointF middle = MapProjection::worldPoint(center);
    QTransform transform;
    transform.translate(viewport.width() / 2, viewport.height() / 2);
    transform.rotate(rotation);
    transform.scale(scale, scale);
    transform.translate(-middle.x(), -middle.y());
    return transform;
}

QPointF MapCamera::toView(GeoPoint point, QSizeF viewport) const {
    QPointF world = MapProjection::worldPoint(point);
    // The copy of the world nearest to the middle, since longitude wraps.
    const double middle = MapProjection::worldPoint(center).x();
    world.rx() += std::round(middle - world.x());
    return worldToView(viewport).map(world);
}

GeoPoint MapCamera::toGeo(QPointF position, QSizeF viewport) const {
    return MapProjection::geoPoint(worldToView(viewport).inverted().map(position));
}

MapCamera MapCamera::centeredOn(GeoPoint point) const {
    MapCamera moved = *this;
    moved.center = {
        std::clamp(point.latitude, -MapProjection::maximumLatitude, MapProjection::maximumLatitude),
        normalisedLongitude(point.longitude),
    };
    return moved;
}

MapCamera MapCamera::panned(QPointF from, QPointF to, QSizeF viewport) const {
    const QPointF middle{viewport.width() / 2, viewport.height() / 2};
    return centeredOn(toGeo(middle - (to - from), viewport));
}

MapCamera MapCamera::zoomedAbout(double newZoom, QPointF anchor, QSizeF viewport) const {
    const GeoPoint held = toGeo(anchor, viewport);
    MapCamera zoomed = *this;
    zoomed.zoom = newZoom;
    // Put the held point back under the anchor.
    return zoomed.panned(zoomed.toView(held, viewport), anchor, viewport);
}

MapCamera MapCamera::rotatedAbout(double degrees, QPointF anchor, QSizeF viewport) const {
    const GeoPoint held = toGeo(anchor, viewport);
    MapCamera turned = *this;
    turned.rotation = std::remainder(rotation + degrees, 360);
    return turned.panned(turned.toView(held, viewport), anchor, viewport);
}

double ZoomRange::clamp(double zoom) const {
    return std::clamp(zoom, minimum, std::max(minimum, maximum));
}

std::optional<MapCamera> cameraFitting(std::span<const GeoPoint> points, QSizeF viewport, double inset, ZoomRange zoom,
    double rotation) {
    if (points.empty() || viewport.isEmpty())
        return std::nullopt;
    // The points' bounds as the turned view sees them, at zoom 0.
    QTransform turn;
    turn.rotate(rotation);
    // By hand: QRectF::united() passes over rectangles of no size, and points are of no size.
    QPointF lowest{INFINITY, INFINITY};
    QPointF highest{-INFINITY, -INFINITY};
    for (const GeoPoint& point : points) {
        const QPointF turned = turn.map(MapProjection::worldPoint(point) * MapProjection::tileSize);
        lowest = {std::min(lowest.x(), turned.x()), std::min(lowest.y(), turned.y())};
        highest = {std::max(highest.x(), turned.x()), std::max(highest.y(), turned.y())};
    }
    const QRectF bounds{lowest, highest};
    const double width = std::max(1.0, viewport.width() - 2 * inset);
    const double height = std::max(1.0, viewport.height() - 2 * inset);
    double fitted = zoom.maximum;
    if (bounds.width() > 0 || bounds.height() > 0) {
        const double across = bounds.width() > 0 ? width / bounds.width() : INFINITY;
        const double down = bounds.height() > 0 ? height / bounds.height() : INFINITY;
        fitted = std::log2(std::min(across, down));
    }
    const QPointF middle = turn.inverted().map(bounds.center()) / MapProjection::tileSize;
    return MapCamera{.zoom = zoom.clamp(fitted), .rotation = rotation}.centeredOn(MapProjection::geoPoint(middle));
}
