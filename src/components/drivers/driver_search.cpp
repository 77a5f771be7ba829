#include "components/drivers/driver_search.h"

#include "components/display/display_rules.h"
#include "components/drivers/delivery_geocoding.h"
#include "components/drivers/route_service.h"
#include "components/money/charge_doubt_view.h"
#include "components/money/request_answer.h"
#include "components/orders/coordinate_rules.h"
#include "components/orders/order_rules.h"
#include "components/orders/remainder_order_sheet.h"
#include "platform/log.h"
#include "services/backend/api_service.h"
#include "services/design/top_notification.h"
#include "services/localization/app_localizations.h"

#include <cmath>

namespace {

constexpr double samePointDegrees = 0.00001;

/// The driver record's own price, which is what the backend is told; the sheet shows the estimate.
std::optional<double> shippingAmountOf(const Json& driver) {
    const double amount = driver.first({"estimated_price", "price", "bid_amount"}).toNumber().value_or(0);
    return amount > 0 ? std::optional{amount} : std::nullopt;
}

QString chargeLabel(const Json& charge) {
    if (charge["method"].string() == "wallet")
        return "Zelmoro Balance";
    if (const auto last4 = charge["last4"].text())
        return "**** " + *last4;
    return charge["method"].textOr();
}

QString processingBanner(const Json& charge) {
    if (!charge["paid"].isTrue())
        return "⏳ Processing · Driver confirming shortly";
    const auto amount = charge["amount"].toNumber();
    return "⏳ Processing · $" + (amount ? QString::number(*amount, 'f', 2) : QString()) + " charged via "
        + chargeLabel(charge);
}

} // namespace

DriverSearch::DriverSearch(std::shared_ptr<OrderSession> session, std::shared_ptr<SplitFamily> family,
    std::shared_ptr<DriverListChoice> choice, qint64 orderId)
    : m_session(std::move(session)),
      m_family(std::move(family)),
      m_choice(std::move(choice)),
      m_orderId(orderId),
      m_charges(m_session->chargesOf(orderId)),
      m_followingCharges(m_charges->listen([this] { changed(); })),
      m_order(m_session->order()) {}

const Json& DriverSearch::order() const {
    if (isShown())
        m_order = m_session->order();
    return m_order;
}

EstimateContext DriverSearch::estimateContext() const {
    const Json& shown = order();
    return {
        .pickup = pickupPoint(shown, m_session->openedWith()),
        .leg1KmByDriverId = &m_leg1KmByDriverId,
        .roadPickupToDeliveryKm = m_roadPickupToDeliveryKm,
        .usesMiles = usesMilesSystem(textLocaleCountry()),
        .requiresCleaningCertificate = orderRequiresCleaningCertificate(shown),
        .driverPosition = driverPoint,
        .straightLines = m_straightLines,
    };
}

std::vector<Json> DriverSearch::sortedDrivers() const {
    const EstimateContext context = estimateContext();
    return ::sortedDrivers(m_drivers,
        {.sort = m_choice->sort(), .hideOccupied = m_choice->hidesOccupied(), .requiredWagonType = m_requiredWagonType},
        [&context](const Json& driver) { return driverSortDistanceKm(driver, context); });
}

bool DriverSearch::hasDirectRequest() const {
    const Json& shown = order();
    return m_family->isDirectRequestLocked(m_orderId)
        || (!shown["driver_id"].isNull() && shown["auction_status"].string() == "direct_assigned");
}

bool DriverSearch::wasSelectionInDoubt() const {
    const std::optional<RequestKind> kind = m_charges->doubtOf(Money::Shipping);
    return !isSelectionInDoubt() && (kind == RequestKind::DriverRequest || kind == RequestKind::Payment)
        && !hasDirectRequest();
}

bool DriverSearch::awaitsRead() const {
    if (m_charges->isInDoubt(Money::Shipping))
        return false;
    return isRecordStale() || (m_charges->isUnderWay(Money::Shipping) && m_charges->awaitsOrderRead());
}

bool DriverSearch::mayOffer() const {
    // The one question of the order's record, against what the sheet read of the order: no request on the order runs
    // or is in doubt, and none ended since the read.
    return m_session->mayOffer(m_orderId, Control::RequestDriver) && !hasDirectRequest();
}

void DriverSearch::takeMeasuredRoad(const Json& driver, std::optional<double> toPickupKm,
    std::optional<double> pickupToDeliveryKm) {
    if (!isShown())
        return;
    if (pickupToDeliveryKm > 0.0)
        m_roadPickupToDeliveryKm = pickupToDeliveryKm;
    if (const auto id = driverId(driver); id >= 1 && toPickupKm > 0.0)
        m_leg1KmByDriverId.insert(*id, *toPickupKm);
    changed();
}

Task<> DriverSearch::loadAvailableDrivers() {
    setState(m_isLoading, true);
    try {
        if (m_orderId <= 0)
            throw Failure{"The order has no whole-number id"};
        std::optional<AvailableDrivers> found;
        for (const double radius : radiiKm) {
            found = readAvailableDrivers(co_await ApiService::getAvailableDrivers(m_orderId, radius, true));
            if (!found || !found->drivers.empty())
                break;
        }
        if (found && isOpen()) {
            m_drivers = std::move(found->drivers);
            m_straightLines = std::make_shared<StraightLines>();
            m_leg1KmByDriverId.clear();
            m_requiredWagonType = found->requiredWagonType;
            const Json coordinates = withReplyCoordinates(Json::object(), found->coordinates);
            if (isShown())
                m_session->setCoordinates(coordinates);
            else
                m_order = m_order.merged(coordinates);
            changed();
            spawn(refreshRoadPickupToDeliveryKm());
            spawn(refreshDriverToPickupLeg1Batch());
        }
    } catch (const Failure& failure) {
        Log::failure("The available drivers could not be loaded: " + failure.message());
    }
    if (isOpen())
        setState(m_isLoading, false);
}

Task<> DriverSearch::refreshRoadPickupToDeliveryKm() {
    const Json shown = order();
    const GeoPoint pickup = pickupPoint(shown, m_session->openedWith());
    const GeoPoint delivery = co_await resolveDeliveryCoordinatesForMap(shown, m_session->openedWith());
    if (!isOpen())
        co_return;
    if (!isValidPoint(pickup) || !isValidPoint(delivery)
        || (std::abs(pickup.latitude - delivery.latitude) < samePointDegrees
            && std::abs(pickup.longitude - delivery.longitude) < samePointDegrees)) {
        setState(m_roadPickupToDeliveryKm, std::nullopt);
        co_return;
    }
    const RoutePreview road = co_await RouteService::fetchRouteSegmentPreview(pickup, delivery);
    if (isOpen())
        setState(m_roadPickupToDeliveryKm, road.distanceKm > 0 ? std::optional{road.distanceKm} : std::nullopt);
}

Task<> DriverSearch::refreshDriverToPickupLeg1Batch() {
    if (!isOpen())
        co_return;
    const GeoPoint pickup = pickupPoint(order(), m_session->openedWith());
    if (!isValidPoint(pickup))
        co_return;
    std::vector<std::pair<qint64, GeoPoint>> candidates;
    for (const Json& driver : m_drivers) {
        const auto id = driverId(driver);
        const auto position = driverPoint(driver);
        if (id && *id >= 1 && !m_leg1KmByDriverId.contains(*id) && position)
            candidates.emplace_back(*id, *position);
        if (candidates.size() == measuredDrivers)
            break;
    }
    for (size_t first = 0; first < candidates.size(); first += batchSize) {
        if (!isOpen())
            co_return;
        const size_t end = std::min(candidates.size(), first + batchSize);
        std::vector<Task<RoutePreview>> roads;
        for (size_t index = first; index < end; ++index)
            roads.push_back(RouteService::fetchRouteSegmentPreview(candidates[index].second, pickup));
        QHash<qint64, double> measured;
        for (size_t index = first; index < end; ++index) {
            const RoutePreview road = co_await std::move(roads[index - first]);
            if (road.distanceKm > 0)
                measured.insert(candidates[index].first, road.distanceKm);
        }
        if (!measured.isEmpty() && isOpen()) {
            m_leg1KmByDriverId.insert(measured);
            changed();
        }
    }
}

bool DriverSearch::maySelect() const {
    return isOpen() && mayOffer();
}

std::optional<qint64> DriverSearch::validDriverId(const Json& driver) const {
    const Json id = driver["id"];
    bool ok = id.isInteger();
    const qint64 value = ok ? *id.integer() : id.textOr().toLongLong(&ok);
    if (ok && value >= 1)
        return value;
    if (isOpen())
        TopNotification::error(m_session->context(),
            "Invalid driver id — please refresh the driver list and try again.");
    return std::nullopt;
}

void DriverSearch::recordSelection(const Json& driver, qint64 driverId) {
    m_family->lockDirectRequest(m_orderId);
    const Json keys{
        {"driver_id", driverId},
        {"driver_username", driver["username"].orElse(driver["name"])},
        {"auction_status", "direct_assigned"},
        {"kordano", 1},
    };
    if (isShown())
        m_session->assignDriver(keys);
    m_order = m_order.merged(keys);
    changed();
}

std::optional<qint64> DriverSearch::auctionToSplit(const SuggestedSplit& split) const {
    if (!m_auctionOf || split.remainingQty <= 0 || split.fittingQty <= 0 || split.unit.trimmed().isEmpty())
        return std::nullopt;
    const auto id = toOrderInt(m_auctionOf()["id"]);
    return id >= 1 ? id : std::nullopt;
}

Task<> DriverSearch::selectDriverDirectly(Json driver, std::optional<qint64> sectionIndex) {
    return select(std::move(driver), sectionIndex, std::nullopt);
}

Task<> DriverSearch::selectDriverDirectlyWithSplit(Json driver, std::optional<qint64> sectionIndex, QString unit,
    double remaining, double fitting) {
    return select(std::move(driver), sectionIndex, SuggestedSplit{fitting, remaining, std::move(unit)});
}

Task<> DriverSearch::select(Json driver, std::optional<qint64> sectionIndex, std::optional<SuggestedSplit> split) {
    if (!maySelect())
        co_return;
    const auto id = validDriverId(driver);
    if (!id)
        co_return;
    std::optional<RemainderOrder> remainder;
    bool isOfAsker = false;
    {
        // Held until the requests have ended, also while the sheet shows another member or another sheet the order.
        const auto claim = m_charges->claim(Money::Shipping);
        if (!claim)
            co_return;
        remainder = co_await request(*claim, driver, *id, sectionIndex, split);
        isOfAsker = claim->isOfSignedInAccount();
    }
    if (remainder && isOfAsker && isOpen())
        co_await showRemainderOrderSheet(m_session, *remainder);
}

Task<std::optional<RemainderOrder>> DriverSearch::request(const ChargeClaim& claim, Json driver, qint64 driverId,
    std::optional<qint64> sectionIndex, std::optional<SuggestedSplit> split) {
    const Context where = m_session->context();
    // The order, read again after a refusal, tells what is left to ask for.
    const auto refuse = [&](const Answer& answer, const QString& fallback) {
        const QString message =
            answer.reply.isObject() ? answer.reply["message"].textOr(fallback) : answer.reasonOr(fallback);
        if (isOpen())
            tellRefused(claim, where, message);
    };
    // The split of the order's own auction names the new order; without one the selection splits it.
    Json newOrderId;
    const std::optional<qint64> auction = split ? auctionToSplit(*split) : std::nullopt;
    if (auction) {
        const Answer splitting = co_await answerOf(claim,
            ApiService::splitAuctionOrder(*auction,
                {
                    .sectionIndex = sectionIndex.value_or(0),
                    .splitUnit = split->unit,
                    .overflowQuantity = split->remainingQty,
                    .sectionCapacity = split->fittingQty,
                }),
            RequestKind::Split);
        switch (splitting.outcome) {
        case Outcome::Done: break;
        case Outcome::Refused: refuse(splitting, "Split order failed"); co_return std::nullopt;
        case Outcome::InDoubt:
            // Splitting again could leave two new orders: only the order, read again, tells whether it was split.
            leaveChargeInDoubt(claim, OrderCharges::Record::Order, where, RequestKind::Split);
            co_return std::nullopt;
        }
        newOrderId = splitting.reply["split"]["overflow_order_id"].orElse(splitting.reply["remainder_order_id"]);
    }
    const std::optional<double> amount = shippingAmountOf(driver);
    // A split that the auction made already is no longer in question.
    const bool splits = split && !auction;
    const RequestKind kind = amount ? RequestKind::Payment : (splits ? RequestKind::Split : RequestKind::DriverRequest);
    const Answer answer = co_await answerOf(claim,
        ApiService::selectDriverDirectly(m_orderId,
            {
                .driverId = driverId,
                .sectionIndex = sectionIndex,
                .shippingAmount = amount,
                .splitRemainingQuantity = split ? std::optional{split->remainingQty} : std::nullopt,
                .splitUnit = split ? std::optional{split->unit} : std::nullopt,
            }),
        kind);
    switch (answer.outcome) {
    case Outcome::Done: break;
    case Outcome::Refused: refuse(answer, "Error"); co_return std::nullopt;
    case Outcome::InDoubt:
        // Asking again could charge the shipping twice, or split the order twice: only the order, read again, tells
        // whether it has a driver.
        leaveChargeInDoubt(claim, OrderCharges::Record::Order, where, kind);
        co_return std::nullopt;
    }
    const Json& reply = answer.reply;
    // Every sheet that shows the order reads it again before it offers anything of its transport.
    m_charges->awaitRead(Money::Shipping, OrderCharges::Record::Order);
    // Another account signed in since hears nothing of it.
    if (!claim.isOfSignedInAccount())
        co_return std::nullopt;
    if (isOpen())
        recordSelection(driver, driverId);
    if (!split) {
        if (isOpen())
            TopNotification::info(where, processingBanner(reply["auto_charge"]));
        m_session->reportUpdate();
        co_return std::nullopt;
    }
    if (newOrderId.isNull())
        newOrderId = reply["split"]["order_id"].orElse(reply["remainder_order_id"]);
    const Json remainder = co_await fetchRemainderOrder(newOrderId);
    m_session->reportUpdate();
    co_return RemainderOrder{
        .charge = reply["auto_charge"],
        .order = remainder,
        .orderId = newOrderId,
        .unit = split->unit,
        .remainingQuantity = split->remainingQty,
    };
}

DriverSearches::DriverSearches(std::shared_ptr<OrderSession> session, std::shared_ptr<SplitFamily> family)
    : m_session(std::move(session)), m_family(std::move(family)) {}

std::shared_ptr<DriverSearch> DriverSearches::forOrder(qint64 orderId) {
    auto& search = m_searches[orderId];
    if (!search)
        search = std::make_shared<DriverSearch>(m_session, m_family, m_choice, orderId);
    return search;
}
