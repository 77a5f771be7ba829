#pragma once

#include "components/drivers/driver_estimates.h"
#include "components/drivers/driver_rules.h"
#include "components/orders/quantity_rules.h"
#include "components/orders/remainder_order_sheet.h"
#include "components/orders/split_family.h"
#include "services/backend/api_service.h"

// The direct search for a driver of one order: the drivers the backend offers around the pickup, the road distances
// measured for them, and the selection that sends one of them the job.

/// How the buyer sorts and filters the list; it holds for every order that the sheet shows.
class DriverListChoice : public Model {
public:
    DriverSort sort() const { return m_sort; }
    bool hidesOccupied() const { return m_hidesOccupied; }
    void setSort(DriverSort sort) { setState(m_sort, sort); }
    void toggleHidesOccupied() { setState(m_hidesOccupied, !m_hidesOccupied); }

private:
    DriverSort m_sort = DriverSort::Wagon;
    bool m_hidesOccupied = true;
};

/// The search of one order. It lives as long as the sheet, so that each member of a family keeps its own list,
/// distances and selection while the buyer switches between them.
class DriverSearch : public Model {
public:
    static constexpr double radiiKm[] = {100.0, 250.0, 500.0};
    /// Leg 1 is measured for so many drivers of a load, three at a time.
    static constexpr int measuredDrivers = 30;
    static constexpr int batchSize = 3;

    DriverSearch(std::shared_ptr<OrderSession> session, std::shared_ptr<SplitFamily> family,
        std::shared_ptr<DriverListChoice> choice, qint64 orderId);

    qint64 orderId() const { return m_orderId; }
    const Json::Array& drivers() const { return m_drivers; }
    bool isLoading() const { return m_isLoading; }
    const QString& requiredWagonType() const { return m_requiredWagonType; }
    const QHash<qint64, double>& leg1KmByDriverId() const { return m_leg1KmByDriverId; }
    std::optional<double> roadPickupToDeliveryKm() const { return m_roadPickupToDeliveryKm; }
    const DriverListChoice& choice() const { return *m_choice; }
    const std::shared_ptr<DriverListChoice>& sharedChoice() const { return m_choice; }
    const OrderSession& session() const { return *m_session; }

    /// The order's own record as the sheet holds it, or the last one seen while it was shown.
    const Json& order() const;
    const Context& context() const { return m_session->context(); }
    EstimateContext estimateContext() const;
    std::vector<Json> sortedDrivers() const;

    /// A charge of the order's shipping runs, this selection or another road's, from this sheet or another.
    bool isSelecting() const { return m_charges->isUnderWay(Money::Shipping); }
    /// The last selection got no answer, and the order has not been read since.
    bool isSelectionInDoubt() const { return m_charges->isInDoubt(Money::Shipping); }
    /// The last request to a driver got no answer, and the order, read since, shows no driver: what was said of it
    /// stays beside the drivers offered again until the buyer asks one.
    bool wasSelectionInDoubt() const;
    const std::shared_ptr<OrderCharges>& orderCharges() const { return m_charges; }
    /// A driver has been asked for this order, by this sheet or before it opened.
    bool hasDirectRequest() const;
    /// The order that the sheet holds was read before the last request on its shipping ended, and may not show what
    /// that request did: it offers nothing of the shipping until the order has been read again.
    bool isRecordStale() const { return m_session->showsStale(m_orderId, Money::Shipping); }
    /// The outcome of the last request is known to the next read of the order, which has not come yet.
    bool awaitsRead() const;
    /// Whether a driver may be asked now: no request on the order holds it, no driver has been asked, and the order is
    /// known as it is since the last request.
    bool mayOffer() const;

    /// The driver last picked on the driver map, whose row the list marks; null for none.
    const Json& mapSelectedDriver() const { return m_mapSelectedDriver; }
    void setMapSelectedDriver(Json driver) { setState(m_mapSelectedDriver, std::move(driver)); }
    /// The road that the driver map measured for a driver's job; each leg counts only above 0.
    void takeMeasuredRoad(const Json& driver, std::optional<double> toPickupKm,
        std::optional<double> pickupToDeliveryKm);

    /// Where the auction of this order is read, whose split comes before a selection with a split. It changes with
    /// each showing of the order; null while there is none.
    void setAuctionSource(std::function<Json()> auction) { m_auctionOf = std::move(auction); }

    Task<> loadAvailableDrivers();
    /// Sends the job to the driver. Sends nothing while the order's shipping is charged by any road or may have been,
    /// once the order has a request, or after the sheet has closed.
    Task<> selectDriverDirectly(Json driver, std::optional<qint64> sectionIndex);
    /// The same, for the part that fits; the rest becomes a new order, shown afterwards.
    Task<> selectDriverDirectlyWithSplit(Json driver, std::optional<qint64> sectionIndex, QString unit,
        double remaining, double fitting);
    /// Whether the sheet that the search belongs to is still open.
    bool isOpen() const { return m_session->isAttached(); }

private:
    /// One selection, with the split of the order when it is given.
    Task<> select(Json driver, std::optional<qint64> sectionIndex, std::optional<SuggestedSplit> split);
    /// The requests of a selection; after a split, the order that it left to show.
    Task<std::optional<RemainderOrder>> request(const ChargeClaim& claim, Json driver, qint64 driverId,
        std::optional<qint64> sectionIndex, std::optional<SuggestedSplit> split);
    /// The auction to split first: this order's, when the split has both parts and a unit.
    std::optional<qint64> auctionToSplit(const SuggestedSplit& split) const;
    Task<> refreshRoadPickupToDeliveryKm();
    Task<> refreshDriverToPickupLeg1Batch();
    /// The driver's id when it is one, after the banner that says it is not.
    std::optional<qint64> validDriverId(const Json& driver) const;
    /// Whether a selection may start now.
    bool maySelect() const;
    void recordSelection(const Json& driver, qint64 driverId);
    bool isShown() const { return m_session->isShowing(m_orderId); }

    const std::shared_ptr<OrderSession> m_session;
    const std::shared_ptr<SplitFamily> m_family;
    const std::shared_ptr<DriverListChoice> m_choice;
    const qint64 m_orderId;
    /// A selection may charge the shipping, so it holds the order's shipping in the whole program.
    const std::shared_ptr<OrderCharges> m_charges;
    const Subscription m_followingCharges;
    mutable Json m_order;
    Json::Array m_drivers;
    QString m_requiredWagonType;
    QHash<qint64, double> m_leg1KmByDriverId;
    std::optional<double> m_roadPickupToDeliveryKm;
    /// Of the drivers of the last load.
    std::shared_ptr<StraightLines> m_straightLines = std::make_shared<StraightLines>();
    Json m_mapSelectedDriver;
    std::function<Json()> m_auctionOf;
    bool m_isLoading = false;
};

/// Every order's search, for as long as the sheet is open.
class DriverSearches {
public:
    DriverSearches(std::shared_ptr<OrderSession> session, std::shared_ptr<SplitFamily> family);

    std::shared_ptr<DriverSearch> forOrder(qint64 orderId);

private:
    const std::shared_ptr<OrderSession> m_session;
    const std::shared_ptr<SplitFamily> m_family;
    const std::shared_ptr<DriverListChoice> m_choice = std::make_shared<DriverListChoice>();
    QHash<qint64, std::shared_ptr<DriverSearch>> m_searches;
};
