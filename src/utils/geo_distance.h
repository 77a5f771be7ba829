#pragma once

#include "utils/geo_point.h"

/// The distance along the WGS-84 ellipsoid, in km, by Vincenty's inverse formula. Nearly antipodal points, where the
/// formula does not converge, are measured along the great circle instead.
double ellipsoidDistanceKm(GeoPoint from, GeoPoint to);
