#include "components/driver_map/driver_search_map.h"

#include "components/driver_map/driver_map_sheet.h"
#include "components/drivers/delivery_geocoding.h"
#include "components/drivers/driver_selection_sheets.h"
#include "components/drivers/find_driver_panel.h"
#include "components/orders/coordinate_rules.h"
#include "components/orders/order_session.h"

namespace {

/// The map's view of the order sheet's search for a driver.
class SearchOnMap final : public DriverMapSource {
public:
    explicit SearchOnMap(std::shared_ptr<DriverSearch> search) : m_search(std::move(search)) {}

    std::vector<const Notifier*> changes() const override { return {m_search.get(), &m_search->choice()}; }
    bool isShowingOrder() const override { return m_search->session().isShowing(m_search->orderId()); }
    std::vector<Json> sortedDrivers() const override { return m_search->sortedDrivers(); }
    EstimateContext estimateContext() const override { return m_search->estimateContext(); }
    QString requiredWagonType() const override { return m_search->requiredWagonType(); }
    View sortControl() const override { return buildDriverSortControl(m_search); }
    QString money(double amount) const override { return m_search->session().money(amount); }
    Json mapSelectedDriver() const override { return m_search->mapSelectedDriver(); }
    void setMapSelectedDriver(Json driver) override {
        if (isShowingOrder())
            m_search->setMapSelectedDriver(std::move(driver));
    }
    void noteRoad(const Json& driver, std::optional<double> toPickupKm,
        std::optional<double> pickupToDeliveryKm) override {
        m_search->takeMeasuredRoad(driver, toPickupKm, pickupToDeliveryKm);
    }
    void selectDriver(Json driver) override {
        if (isShowingOrder())
            confirmDriverSelection(m_search, std::move(driver));
    }

private:
    const std::shared_ptr<DriverSearch> m_search;
};

} // namespace

Task<> showExpandedDriverMap(std::shared_ptr<DriverSearch> search) {
    const qint64 orderId = search->orderId();
    const Json order = search->order();
    const Json openedWith = search->session().openedWith();
    const GeoPoint fallbackCenter = deliveryPoint(order, openedWith);
    const GeoPoint delivery = co_await resolveDeliveryCoordinatesForMap(order, openedWith);
    if (!search->session().isShowing(orderId))
        co_return;
    showExpandedDriverMap(DriverMapOpening{
        .source = std::make_shared<SearchOnMap>(search),
        .pickupPoint = pickupPoint(order, openedWith),
        .deliveryPoint = delivery,
        .fallbackCenter = fallbackCenter,
    });
}
