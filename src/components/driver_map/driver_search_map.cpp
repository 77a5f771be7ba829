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

    std::vector<const Notifier*> changes() const override {
        return {m_search.get(), &m_search->choice(), &m_search->session()};
    }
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

/// The maps of the searches, while they open and while they are open, so that a second tap on the panel brings the
/// map to the front rather than open another.
struct MapsOfSearches {
    QSet<const DriverSearch*> opening;
    QHash<const DriverSearch*, std::weak_ptr<DriverMapSheet>> shown;
};

MapsOfSearches& mapsOfSearches() {
    static MapsOfSearches maps;
    return maps;
}

class Opening {
public:
    explicit Opening(const DriverSearch* search) : m_search(search) { mapsOfSearches().opening.insert(search); }
    ~Opening() { mapsOfSearches().opening.remove(m_search); }
    Q_DISABLE_COPY_MOVE(Opening)

private:
    const DriverSearch* m_search;
};

} // namespace

Task<> showExpandedDriverMap(std::shared_ptr<DriverSearch> search) {
    MapsOfSearches& maps = mapsOfSearches();
    if (const auto shown = maps.shown.value(search.get()).lock(); shown && shown->isOpen()) {
        shown->bringToFront();
        co_return;
    }
    if (maps.opening.contains(search.get()))
        co_return;
    const Opening opening{search.get()};
    const qint64 orderId = search->orderId();
    const Json order = search->order();
    const Json openedWith = search->session().openedWith();
    const GeoPoint fallbackCenter = deliveryPoint(order, openedWith);
    const GeoPoint delivery = co_await resolveDeliveryCoordinatesForMap(order, openedWith);
    if (!search->session().isShowing(orderId))
        co_return;
    maps.shown.insert(search.get(),
        showExpandedDriverMap(DriverMapOpening{
            .source = std::make_shared<SearchOnMap>(search),
            .pickupPoint = pickupPoint(order, openedWith),
            .deliveryPoint = delivery,
            .fallbackCenter = fallbackCenter,
        }));
}
