#pragma once

#include "components/live_location/live_location_rules.h"
#include "services/design/map/map_view.h"

/// What the live location sheet is opened with; none of it changes while it is open.
struct LiveLocationOrder {
    qint64 orderId = 0;
    /// The order as its sheet had it, for the position that the order itself carries and for where its goods go.
    Json order;
};

/// Follows an order's driver: his position when the sheet opens and every 30 seconds, and the drivers around.
class LiveLocationFlow : public Model {
public:
    static constexpr Duration refreshInterval = 30s;
    static constexpr Duration recentreDelay = 100ms;

    explicit LiveLocationFlow(LiveLocationOrder order);

    /// The first loads, and the refresh that repeats them until stop().
    void start();
    void stop();
    /// Does nothing while a load runs.
    Task<> loadLocation();
    Task<> loadNearbyDrivers();

    /// The last real position found, with the time it was seen; nothing before the first.
    const std::optional<DriverSighting>& driver() const { return m_driver; }
    /// The last delivery point found; it is looked for again at every load.
    const std::optional<GeoPoint>& deliveryPoint() const { return m_deliveryPoint; }
    const std::vector<NearbyDriver>& nearbyDrivers() const { return m_nearbyDrivers; }
    bool isLoading() const { return m_isLoading; }
    /// Where the map first looks, before any position has been loaded.
    MapCamera firstCamera() const;
    const std::shared_ptr<MapController>& mapController() const { return m_mapController; }

private:
    void scheduleRefresh();
    void refresh();
    void recentre();

    const qint64 m_orderId;
    const Json m_order;
    std::optional<GeoPoint> m_deliveryPoint;
    std::optional<DriverSighting> m_driver;
    std::vector<NearbyDriver> m_nearbyDrivers;
    bool m_isLoading = false;
    std::shared_ptr<MapController> m_mapController = std::make_shared<MapController>();
    Timer m_refresh;
    Timer m_recentre;
};
