#include "components/transport/auction_rules.h"

#include "components/orders/order_rules.h"
#include "services/design/digit_grouping.h"

#include <algorithm>

namespace {

QString textOf(const Json& value) {
    return value.textOr();
}

} // namespace

std::optional<AuctionReply> readAuctionReply(const Json& reply) {
    if (!reply["success"].isTrue())
        return std::nullopt;
    AuctionReply read{
        .auction = reply["auction"].isObject() ? reply["auction"] : Json(),
        .incoterm = textOf(reply["incoterm"]),
        .buyerPaysShipping = reply["buyer_pays_shipping"].isTrue(),
        .shippingPaymentStatus = textOf(reply["shipping_payment_status"]),
        .shippingPaymentType = textOf(reply["shipping_payment_type"]),
        .shippingPaymentDueDate = textOf(reply["shipping_payment_due_date"]),
    };
    for (const Json& bid : reply["bids"].items()) {
        if (bid.isObject())
            read.bids.push_back(bid);
    }
    return read;
}

bool isActiveAuction(const Json& auction) {
    return auction["status"].string() == "active";
}

std::optional<QDateTime> auctionEndTime(const Json& auction) {
    return auction["end_time"].toDateTime();
}

Json chosenBidId(const Json& auction, bool acceptedFirst) {
    const Json winning = auction["winning_bid_id"];
    const Json accepted = auction["accepted_bid_id"];
    return acceptedFirst ? accepted.orElse(winning) : winning.orElse(accepted);
}

std::optional<Json> bidWithId(const Json::Array& bids, const Json& id) {
    if (id.isNull())
        return std::nullopt;
    const QString wanted = id.textOr();
    const auto found = std::ranges::find_if(bids, [&](const Json& bid) { return bid["id"].textOr() == wanted; });
    return found == bids.end() ? std::nullopt : std::optional{*found};
}

bool loadsAuction(const Json& order) {
    if (!isDeliveryServiceOrder(order, DeliveryServiceReading::TransportLoad))
        return false;
    const QString status = statusOf(order);
    static const QStringList underWay{"confirmed", "succeeded", "accepted", "shipped", "ready_for_pickup", "ready",
        "picked_up", "delivered", "completed"};
    return underWay.contains(status) || (status == "pending" && hasPaymentTerms(order));
}

bool isTransportLocked(const Json& order, bool isDirectRequestLocked) {
    if (isDirectRequestLocked)
        return true;
    if (!hasAssignedDriver(order))
        return false;
    const QString auctionStatus = order["auction_status"].textOr().toLower();
    if (auctionStatus == "direct_assigned")
        return true;
    return auctionStatus.isEmpty() && QStringList{"pending", "confirmed", "awaiting", "paid"}.contains(statusOf(order));
}

bool isDriverConfirmed(const Json& order, bool isDirectRequested) {
    const QString status = statusOf(order);
    const bool isAwaitingDriver = isDirectRequested || order["auction_status"].textOr().toLower() == "direct_assigned";
    return !isAwaitingDriver || QStringList{"picked_up", "shipped", "delivered", "completed"}.contains(status);
}

bool hasEnded(const Json& auction, const QDateTime& now) {
    const auto end = auctionEndTime(auction);
    return end && now > *end;
}

AuctionViewKind auctionViewKind(const Json& order, const Json& auction, bool isLoading, const QDateTime& now) {
    if (isLoading)
        return AuctionViewKind::Loading;
    if (!auction.isObject())
        return AuctionViewKind::Start;
    const bool isChosen = !chosenBidId(auction).isNull();
    const bool isAssigned = hasAssignedDriver(order);
    if (!isActiveAuction(auction))
        return isChosen || isAssigned ? AuctionViewKind::Completed : AuctionViewKind::Expired;
    if (hasEnded(auction, now) && !isChosen && !isAssigned)
        return AuctionViewKind::Expired;
    return AuctionViewKind::Active;
}

QString countdownText(const Json& auction, const QDateTime& now) {
    const auto end = auctionEndTime(auction);
    const qint64 seconds = end ? std::max<qint64>(0, now.secsTo(*end)) : 0;
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

double parseNumericValue(const Json& value) {
    if (const auto number = value.number())
        return *number;
    if (const auto text = value.string()) {
        bool isNumber = false;
        const double parsed = text->trimmed().toDouble(&isNumber);
        if (isNumber && std::isfinite(parsed))
            return parsed;
    }
    return 0;
}

QString parseBidAmount(const Json& value) {
    return QString::number(parseNumericValue(value), 'f', 2);
}

std::optional<double> bidRating(const Json& bid) {
    const Json rating = bid["avg_rating"].orElse(bid["rating"]);
    if (rating.isNumber())
        return rating.number();
    if (rating.isString()) {
        bool isNumber = false;
        const double parsed = rating.textOr().toDouble(&isNumber);
        if (isNumber)
            return parsed;
    }
    return std::nullopt;
}

qint64 bidDeliveries(const Json& bid) {
    return bid["completed_deliveries"].orElse(bid["total_deliveries"]).toInteger().value_or(0);
}

namespace {

double sortValue(const Json& bid, BidSort key) {
    switch (key) {
    case BidSort::Price: return parseNumericValue(bid["bid_amount"]);
    case BidSort::Rating: return parseNumericValue(bid["avg_rating"].orElse(bid["rating"]));
    case BidSort::Deliveries: break;
    }
    return parseNumericValue(bid["completed_deliveries"].orElse(bid["total_deliveries"]));
}

} // namespace

Json::Array sortedBids(const Json::Array& bids, BidSort key, bool ascending) {
    std::vector<std::pair<double, Json>> keyed;
    keyed.reserve(bids.size());
    for (const Json& bid : bids)
        keyed.emplace_back(sortValue(bid, key), bid);
    std::ranges::stable_sort(keyed, [ascending](const auto& left, const auto& right) {
        return ascending ? left.first < right.first : left.first > right.first;
    });
    Json::Array sorted;
    sorted.reserve(keyed.size());
    for (auto& [value, bid] : keyed)
        sorted.push_back(std::move(bid));
    return sorted;
}

std::pair<BidSort, bool> nextSort(BidSort current, bool ascending, BidSort tapped) {
    if (tapped == current)
        return {current, !ascending};
    return {tapped, tapped == BidSort::Price};
}

QString priceUnitSuffix(const Json& bid) {
    const QString type = bid["price_type"].textOr();
    if (type == "per_km")
        return "/km";
    if (type == "per_mile")
        return "/mi";
    return {};
}

QString bidDriverName(const Json& bid, const QString& fallback) {
    const QString name = bid["driver_username"].textOr();
    return name.isEmpty() ? fallback : name;
}

double offeredSectionFraction(const Json& bid) {
    const Json sections = bid["vehicle_sections"].decoded();
    const qint64 index = bid["section_index"].toInteger().value_or(0);
    // A negative index or one past the end names no section, and the whole vehicle is on offer.
    if (!sections.isArray() || index < 0 || index >= sections.size())
        return 1;
    const auto percentage = sections.at(index)["percentage"].toNumber();
    if (!percentage)
        return 1;
    const double fraction = *percentage / 100;
    return fraction > 0 && fraction <= 1 ? fraction : 1;
}

std::optional<SuggestedSplit> suggestedSplitForBid(const Json& order, const Json& bid) {
    return suggestedSplitForDriver(order, bid, offeredSectionFraction(bid));
}

QString durationChipLabel(int minutes) {
    return minutes < 60 ? QString::number(minutes) + 'm' : QString::number(minutes / 60) + 'h';
}

std::optional<int> validCustomDuration(const QString& typed) {
    bool isNumber = false;
    const int minutes = typed.trimmed().toInt(&isNumber);
    return isNumber && minutes >= 5 && minutes <= 180 ? std::optional{minutes} : std::nullopt;
}

QString formatCurrencyRtl(const QString& typed) {
    const QString digits = digitsOf(typed).left(10);
    if (digits.isEmpty())
        return {};
    const QString padded = digits.rightJustified(3, '0');
    QString whole = padded.left(padded.size() - 2);
    while (whole.size() > 1 && whole.startsWith('0'))
        whole.remove(0, 1);
    for (qsizetype position = whole.size() - 3; position > 0; position -= 3)
        whole.insert(position, ',');
    return whole + '.' + padded.right(2);
}

std::optional<double> parseTypedAmount(const QString& text) {
    bool isNumber = false;
    const double amount = QString(text).remove(',').toDouble(&isNumber);
    return isNumber ? std::optional{amount} : std::nullopt;
}
