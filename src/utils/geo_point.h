#pragma once

/// A place on the earth, in degrees. Orders, drivers and maps share it.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeoPoint&) const = default;
};
