#include "utils/geo_distance.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double semiMajorAxis = 6378137.0;
constexpr double flattening = 1 / 298.257223563;
constexpr double semiMinorAxis = semiMajorAxis * (1 - flattening);
constexpr double meanRadius = 6371008.8;
constexpr int iterationLimit = 200;
constexpr double convergence = 1e-12;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double greatCircleMetres(GeoPoint from, GeoPoint to) {
    const double phi1 = radians(from.latitude);
    const double phi2 = radians(to.latitude);
    const double dPhi = phi2 - phi1;
    const double dLambda = radians(to.longitude - from.longitude);
    const double a =
        std::pow(std::sin(dPhi / 2), 2) + std::cos(phi1) * std::cos(phi2) * std::pow(std::sin(dLambda / 2), 2);
    return 2 * meanRadius * std::asin(std::min(1.0, std::sqrt(a)));
}

} // namespace

double ellipsoidDistanceKm(GeoPoint from, GeoPoint to) {
    const double f = flattening;
    const double lengthDifference = radians(to.longitude - from.longitude);
    const double u1 = std::atan((1 - f) * std::tan(radians(from.latitude)));
    const double u2 = std::atan((1 - f) * std::tan(radians(to.latitude)));
    const double sinU1 = std::sin(u1), cosU1 = std::cos(u1);
    const double sinU2 = std::sin(u2), cosU2 = std::cos(u2);

    double lambda = lengthDifference;
    for (int iteration = 0; iteration < iterationLimit; ++iteration) {
        const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
        const double sinSigma = std::hypot(cosU2 * sinLambda, cosU1 * sinU2 - sinU1 * cosU2 * cosLambda);
        if (sinSigma == 0)
            return 0; // The same point.
        const double cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        const double sigma = std::atan2(sinSigma, cosSigma);
        const double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        const double cosSqAlpha = 1 - sinAlpha * sinAlpha;
        // On the equator both ends lie on the line itself.
        const double cos2SigmaM = cosSqAlpha == 0 ? 0 : cosSigma - 2 * sinU1 * sinU2 / cosSqAlpha;
        const double c = f / 16 * cosSqAlpha * (4 + f * (4 - 3 * cosSqAlpha));
        const double previous = lambda;
        lambda = lengthDifference
            + (1 - c) * f * sinAlpha
                * (sigma + c * sinSigma * (cos2SigmaM + c * cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)));
        if (std::abs(lambda - previous) < convergence) {
            const double uSq = cosSqAlpha * (semiMajorAxis * semiMajorAxis - semiMinorAxis * semiMinorAxis)
                / (semiMinorAxis * semiMinorAxis);
            const double a = 1 + uSq / 16384 * (4096 + uSq * (-768 + uSq * (320 - 175 * uSq)));
            const double b = uSq / 1024 * (256 + uSq * (-128 + uSq * (74 - 47 * uSq)));
            const double deltaSigma = b * sinSigma
                * (cos2SigmaM
                    + b / 4
                        * (cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)
                            - b / 6 * cos2SigmaM * (-3 + 4 * sinSigma * sinSigma)
                                * (-3 + 4 * cos2SigmaM * cos2SigmaM)));
            return semiMinorAxis * a * (sigma - deltaSigma) / 1000;
        }
    }
    return greatCircleMetres(from, to) / 1000;
}
