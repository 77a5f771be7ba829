#pragma once

#include "utils/geo_point.h"

#include <QPointF>
#include <QSizeF>
#include <QTransform>

#include <optional>
#include <span>

/// Web Mercator: the world is a square of 256 logical pixels at zoom 0, twice as wide at every next level.
namespace MapProjection {

inline constexpr double tileSize = 256;
/// The square world ends here; the poles lie beyond it.
inline constexpr double maximumLatitude = 85.05112878;

/// Where the point lies in the world square, each coordinate from 0 to 1, north-west first. Longitude wraps.
QPointF worldPoint(GeoPoint point);
GeoPoint geoPoint(QPointF world);
/// Logical pixels across the whole world.
double worldSize(double zoom);

} // namespace MapProjection

/// What the map shows: the point in its middle, how near, and how far it is turned clockwise.
struct MapCamera {
    GeoPoint center;
    double zoom = 0;
    /// In degrees.
    double rotation = 0;

    bool operator==(const MapCamera&) const = default;

    /// From world-square coordinates to the view's logical pixels, for a view of that size.
    QTransform worldToView(QSizeF viewport) const;
    QPointF toView(GeoPoint point, QSizeF viewport) const;
    GeoPoint toGeo(QPointF position, QSizeF viewport) const;

    /// The same camera looking at `center`, normalised: latitude inside the square, longitude within ±180.
    MapCamera centeredOn(GeoPoint center) const;
    /// Moved so that what was at `from` in the view is now at `to`.
    MapCamera panned(QPointF from, QPointF to, QSizeF viewport) const;
    /// Zoomed to `zoom` (already within its limits) while the point under `anchor` stays where it is.
    MapCamera zoomedAbout(double zoom, QPointF anchor, QSizeF viewport) const;
    /// Turned by `degrees` about `anchor`, which stays where it is.
    MapCamera rotatedAbout(double degrees, QPointF anchor, QSizeF viewport) const;
};

struct ZoomRange {
    double minimum = 0;
    double maximum = 18;

    double clamp(double zoom) const;
};

/// The camera, at its rotation, that shows every point with `inset` logical pixels to spare on each side. The zoom
/// is as near as the points allow within the range: identical points, or a single one, give the range's maximum.
/// Nothing for no points or an empty viewport.
std::optional<MapCamera> cameraFitting(std::span<const GeoPoint> points, QSizeF viewport, double inset, ZoomRange zoom,
    double rotation = 0);
