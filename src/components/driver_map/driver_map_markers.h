#pragma once

#include "services/design/map/map_view.h"

// The looks of the driver map's markers. Each box leaves room around its picture for the glow or shadow.

/// A driver: a dot, dark grey when free and red when occupied, larger and with a stronger glow when picked.
MapMarker driverMarker(QString key, GeoPoint point, bool isOccupied, bool isSelected);
/// The pickup: a yellow triangle pointing up, with a glow.
MapMarker pickupMarker(GeoPoint point);
/// The delivery point: a small grey rectangle.
MapMarker deliveryMarker(GeoPoint point);

inline constexpr QColor occupiedRed{0xFF, 0x3B, 0x30};
