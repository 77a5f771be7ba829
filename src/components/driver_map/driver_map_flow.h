#pragma once

#include "components/driver_map/driver_map_rules.h"
#include "services/design/map/map_view.h"

/// The order's driver search as the map reads it. The map reads it afresh at every build, so that a reload of the
/// list or a chip tapped anywhere shows on the map at once; what the map learns goes back through it.
class DriverMapSource {
public:
    virtual ~DriverMapSource() = default;

    /// What the map's sheets follow.
    virtual std::vector<const Notifier*> changes() const = 0;
    /// Whether the order sheet is still open on the order that the map was opened for.
    virtual bool isShowingOrder() const = 0;
    /// Filtered and sorted as the order sheet lists them.
    virtual std::vector<Json> sortedDrivers() const = 0;
    virtual EstimateContext estimateContext() const = 0;
    virtual QString requiredWagonType() const = 0;
    /// The Free/All and sort chips, which change the order sheet's list.
    virtual View sortControl() const = 0;
    virtual QString money(double amount) const = 0;

    /// The driver last picked on the map. It outlives the map, so that it opens with that driver picked, and the
    /// order sheet marks his row; null for none.
    virtual Json mapSelectedDriver() const = 0;
    virtual void setMapSelectedDriver(Json driver) = 0;
    /// The road that a preview measured, each leg only above 0, for the order sheet's distances and prices.
    virtual void noteRoad(const Json& driver, std::optional<double> toPickupKm,
        std::optional<double> pickupToDeliveryKm) = 0;
    /// Starts the direct selection of a free driver, in the order sheet.
    virtual void selectDriver(Json driver) = 0;
};

/// What the map is opened with; the points are resolved once, before it opens.
struct DriverMapOpening {
    std::shared_ptr<DriverMapSource> source;
    GeoPoint pickupPoint;
    GeoPoint deliveryPoint;
    /// Shown as well when no driver has a position.
    GeoPoint fallbackCenter;
};

/// The driver map from its opening to its closing: the driver picked on it and the road of his job.
class DriverMapFlow : public Model {
public:
    static constexpr double fitInset = 56;
    static constexpr ZoomRange zoomRange{4, 18};

    explicit DriverMapFlow(DriverMapOpening opening);

    DriverMapSource& source() const { return *m_source; }
    GeoPoint pickupPoint() const { return m_pickupPoint; }
    GeoPoint deliveryPoint() const { return m_deliveryPoint; }
    /// Pickup, delivery and every driver with a position, as the list was when the map opened.
    const std::vector<GeoPoint>& fitPoints() const { return m_fitPoints; }

    /// Null when none is picked.
    const Json& selectedDriver() const { return m_selectedDriver; }
    bool hasSelection() const { return !m_selectedDriver.isNull(); }
    /// Both legs of the picked driver's job, once his preview is in; none before.
    const std::vector<std::vector<GeoPoint>>& routeLines() const { return m_routeLines; }
    const std::optional<DriverRouteSummary>& routeSummary() const { return m_routeSummary; }
    bool isRouteLoading() const { return m_isRouteLoading; }
    const std::shared_ptr<MapController>& mapController() const { return m_mapController; }

    /// Picks the driver and measures his road, driver to pickup and then on to delivery. A preview that ends after
    /// another pick, a clearing or the map's closing is dropped.
    Task<> loadDriverRoutePreview(Json driver);
    void clearSelection();
    /// The map has closed: nothing that arrives later applies.
    void close();

private:
    void showPreview(const Json& driver, const RoutePreview& toPickup, const RoutePreview& toDelivery);

    const std::shared_ptr<DriverMapSource> m_source;
    const GeoPoint m_pickupPoint;
    const GeoPoint m_deliveryPoint;
    std::vector<GeoPoint> m_fitPoints;
    Json m_selectedDriver;
    std::vector<std::vector<GeoPoint>> m_routeLines;
    std::optional<DriverRouteSummary> m_routeSummary;
    bool m_isRouteLoading = false;
    bool m_isOpen = true;
    /// Counts picks and clearings, so that a preview knows whether it still belongs to the pick of the moment.
    quint64 m_pick = 0;
    std::shared_ptr<MapController> m_mapController = std::make_shared<MapController>();
};
