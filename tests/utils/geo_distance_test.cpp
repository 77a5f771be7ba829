#include "utils/geo_distance.h"

#include <gtest/gtest.h>

TEST(GeoDistanceTest, MeasuresAlongTheEllipsoidAndFallsBackToTheGreatCircleAtTheAntipodes) {
    // Flinders Peak to Buninyong, the classic check of the formula.
    EXPECT_NEAR(ellipsoidDistanceKm({-37.95103342, 144.42486789}, {-37.65282114, 143.92649554}), 54.972271, 1e-6);
    EXPECT_NEAR(ellipsoidDistanceKm({52.520008, 13.404954}, {48.137, 11.575}), 504.2, 0.5);
    EXPECT_EQ(ellipsoidDistanceKm({52.5, 13.4}, {52.5, 13.4}), 0);
    EXPECT_NEAR(ellipsoidDistanceKm({0, 0}, {0, 90}), 10018.754, 1e-3);
    // Nearly antipodal: Vincenty does not converge here.
    EXPECT_NEAR(ellipsoidDistanceKm({0, 0}, {0.5, 179.7}), 19950.3, 0.1);
}
