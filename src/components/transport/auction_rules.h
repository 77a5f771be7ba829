#pragma once

#include "components/orders/quantity_rules.h"
#include "toolkit/json.h"

#include <QDateTime>

// How an auction reply and its bids read, and which of the transport section's views they give.

/// The auction reply as the sheet takes it over. Only a reply with "success" true is read at all.
struct AuctionReply {
    /// Null when the order has no auction.
    Json auction;
    Json::Array bids;
    /// Each is empty when the reply left it out; an empty one changes nothing.
    QString incoterm;
    bool buyerPaysShipping = false;
    QString shippingPaymentStatus;
    QString shippingPaymentType;
    QString shippingPaymentDueDate;
};
std::optional<AuctionReply> readAuctionReply(const Json& reply);

/// "active" exactly: any other status, "Active" too, means bidding is closed.
bool isActiveAuction(const Json& auction);
/// The end of bidding; none when it is missing or unreadable. A time without a zone is local time.
std::optional<QDateTime> auctionEndTime(const Json& auction);
/// The bid that won or was accepted; null when none. `acceptedFirst` says which of the two ids is asked first.
Json chosenBidId(const Json& auction, bool acceptedFirst = false);
/// The first bid whose id reads as the same text.
std::optional<Json> bidWithId(const Json::Array& bids, const Json& id);

/// Whether the order's transport should be loaded at all: a delivery-service order that is under way, or pending on
/// payment terms.
bool loadsAuction(const Json& order);
/// The start form and the driver search are locked while a driver has been asked directly, or has been assigned
/// without an auction.
bool isTransportLocked(const Json& order, bool isDirectRequestLocked);

/// Whether the driver of a closed auction is confirmed: not while a driver who was asked directly has yet to answer,
/// unless the goods are moving or delivered already. `isDirectRequested` is a request made in this sheet.
bool isDriverConfirmed(const Json& order, bool isDirectRequested);

enum class AuctionViewKind { Loading, Start, Active, Completed, Expired };
/// Which view the section shows: a function of the order, the auction, the lock and the time alone.
AuctionViewKind auctionViewKind(const Json& order, const Json& auction, bool isLoading, const QDateTime& now);

/// Minutes and seconds left, as "120:05"; "0:00" without an end time. Never negative.
QString countdownText(const Json& auction, const QDateTime& now);
/// Whether the end time lies behind `now`.
bool hasEnded(const Json& auction, const QDateTime& now);

// ---- Bids

/// 0 for anything but a number or a text that is one ("." as the decimal mark).
double parseNumericValue(const Json& value);
/// Two decimals: 12.5 gives "12.50", anything unreadable "0.00".
QString parseBidAmount(const Json& value);

enum class BidSort { Price, Rating, Deliveries };
/// A copy in that order; equal values keep the order that the backend gave.
Json::Array sortedBids(const Json::Array& bids, BidSort key, bool ascending);
/// Another key starts cheapest first, or best rated and most experienced first; the same key turns around.
std::pair<BidSort, bool> nextSort(BidSort current, bool ascending, BidSort tapped);

/// "avg_rating", else "rating"; none when neither reads as a number.
std::optional<double> bidRating(const Json& bid);
/// "completed_deliveries", else "total_deliveries", as a whole number; 0 when neither is one.
qint64 bidDeliveries(const Json& bid);
/// "/km", "/mi", or empty for a total price.
QString priceUnitSuffix(const Json& bid);
/// "driver_username", else the fallback.
QString bidDriverName(const Json& bid, const QString& fallback);

/// The share of the vehicle that the bid offers: the percentage of its section, 1 when the bid names no section, an
/// index outside the list, or a section without a usable percentage.
double offeredSectionFraction(const Json& bid);
/// How the order would be split for the space that the bid offers; none when it fits or the capacity is not known.
std::optional<SuggestedSplit> suggestedSplitForBid(const Json& order, const Json& bid);

// ---- The start form

/// "15m", "30m", "1h", "2h".
QString durationChipLabel(int minutes);
/// The minutes typed, when they lie in 5 to 180.
std::optional<int> validCustomDuration(const QString& typed);
/// Fills an amount from the right: "5" shows "0.05", "123456" shows "1,234.56"; at most ten digits.
QString formatCurrencyRtl(const QString& typed);
/// An amount typed as above; none while empty.
std::optional<double> parseTypedAmount(const QString& text);
