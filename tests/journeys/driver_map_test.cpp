#include "components/driver_map/driver_map_sheet.h"
#include "components/orders/coordinate_rules.h"
#include "journeys/journey.h"
#include "sandbox/order_seed.h"
#include "services/design/desktop_sheet_navigator.h"

#include <QApplication>
#include <QTest>

namespace {

constexpr qint64 grainOrder = sandbox::SeededOrder::directSearch;
constexpr GeoPoint jana{52.45, 13.25};

class DriverMapJourney : public Journey {
protected:
    /// From the find-driver panel of the order's sheet.
    void openMap() {
        for (Json& each : market.buyer().pastOrders) {
            if (each["id"] == grainOrder)
                each.set("order_date", QDateTime::currentDateTime().toString(Qt::ISODate));
        }
        startSignedIn();
        tap("Orders", 0);
        tap("View Details", 0);
        tap("Find Driver", 0);
        tap("Find Driver", 1);
        ASSERT_TRUE(mapSheet());
    }

    static std::shared_ptr<DriverMapSheet> mapSheet() {
        for (const SheetEntry& entry : TilvanaDesktopSheetStackController::instance().entries()) {
            if (auto sheet = std::dynamic_pointer_cast<DriverMapSheet>(entry.sheet))
                return sheet;
        }
        return nullptr;
    }

    static QStringList tabs() {
        QStringList titles;
        for (const SheetEntry& entry : TilvanaDesktopSheetStackController::instance().entries())
            titles << entry.options.sheetTitle;
        return titles;
    }

    static int mapCount() {
        return static_cast<int>(std::ranges::count_if(TilvanaDesktopSheetStackController::instance().entries(),
            [](const SheetEntry& entry) { return std::dynamic_pointer_cast<DriverMapSheet>(entry.sheet) != nullptr; }));
    }

    /// The driver drawn last, over any other near him.
    static Json uppermostDriver() {
        const std::vector<Json> drivers = mapSheet()->flow()->source().sortedDrivers();
        for (const Json& driver : drivers | std::views::reverse) {
            if (driverPoint(driver))
                return driver;
        }
        return {};
    }

    /// A tap, once the map knows that no second one follows.
    void tapOnMap(GeoPoint point) {
        QWidget& map = find("Driver map");
        const auto camera = mapSheet()->flow()->mapController()->camera();
        ASSERT_TRUE(camera);
        QTest::mouseClick(&map, Qt::LeftButton, {}, camera->toView(point, map.size()).toPoint());
        advance(Duration{QApplication::doubleClickInterval()});
    }
};

} // namespace

TEST_F(DriverMapJourney, ADriverPickedOnTheMapShowsHisRoadAndIsSelectedFromThere) {
    openMap();
    EXPECT_TRUE(sees("6 drivers • 6 free • 0 occupied"));
    EXPECT_TRUE(sees("Required wagon: Grain"));
    EXPECT_TRUE(sees("6 Drivers"));
    EXPECT_EQ(tabs(), (QStringList{"Sheet 1", "Sheet 2"})) << "The map has no title of its own";
    screenshot("driver-map");

    const Json driver = uppermostDriver();
    const QString handle = '@' + driver["username"].textOr();
    tapOnMap(*driverPoint(driver));
    EXPECT_TRUE(sees(handle));
    EXPECT_TRUE(sees("Route to pickup"));
    EXPECT_TRUE(sees("From pickup to delivery"));
    EXPECT_TRUE(sees("Total price"));
    EXPECT_EQ(mapSheet()->flow()->routeLines().size(), 2u);
    screenshot("driver-map-route");

    tap("Select this Driver");
    EXPECT_FALSE(mapSheet()) << "The map closes, and the order sheet's selection takes over";
    EXPECT_TRUE(sees("Vehicle Capacity Check")) << "His vehicle is smaller than the order";
    EXPECT_TRUE(sees(driver["name"].textOr()));
}

TEST_F(DriverMapJourney, TheMapOpensOnTheDriverPickedBeforeUntilTheSelectionIsCleared) {
    openMap();
    const Json driver = uppermostDriver();
    tapOnMap(*driverPoint(driver));
    mapSheet()->close();
    settle();

    tap("Find Driver");
    EXPECT_TRUE(sees('@' + driver["username"].textOr())) << "The map opens on the driver picked before";
    EXPECT_TRUE(sees("Tap the map background to clear, or wait for route preview."));
    EXPECT_TRUE(mapSheet()->flow()->routeLines().empty());

    TilvanaDesktopSheetStackController::instance().select(0);
    settle();
    tap("Find Driver");
    EXPECT_EQ(mapCount(), 1) << "A second tap on the panel brings the open map to the front";
    EXPECT_TRUE(sees("Driver map"));

    tap("Close");
    EXPECT_TRUE(sees("6 Drivers"));
    EXPECT_FALSE(mapSheet()->flow()->hasSelection());
}

TEST_F(DriverMapJourney, TheListOfDriversPicksAFreeOneAndTurnsAnOccupiedOneAway) {
    openMap();
    tap("Free");
    EXPECT_TRUE(sees("7 drivers • 6 free • 1 occupied")) << "The chip shows the occupied drivers on the map at once";

    tap("7 Drivers");
    EXPECT_TRUE(sees("6 free • 1 occupied"));
    EXPECT_TRUE(sees("@alpentrans")) << "A driver without a position is listed too";
    EXPECT_EQ(tabs(), (QStringList{"Sheet 1", "Sheet 2", "Sheet 3"})) << "Nor has the list";
    screenshot("driver-list");
    tap("@jana.cold");
    EXPECT_TRUE(sees("This driver is currently occupied"));
    EXPECT_TRUE(sees("@alpentrans")) << "The list stays open";

    tap("@tomasz");
    EXPECT_FALSE(sees("@alpentrans"));
    EXPECT_TRUE(sees("Route to pickup"));
    EXPECT_TRUE(sees("Select this Driver"));

    tapOnMap(jana);
    EXPECT_TRUE(sees("@jana.cold"));
    EXPECT_TRUE(sees("Driver is occupied"));
    EXPECT_FALSE(isEnabled("Driver is occupied"));
    screenshot("driver-map-occupied");
}
