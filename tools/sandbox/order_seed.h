#pragma once

#include "toolkit/json.h"

namespace sandbox {

/// The demo buyer's orders, dated back from `now`: one for every status and way of paying, a split family, waiting
/// charges, payment terms and transfers that are still awaited. Oldest first.
Json::Array seedOrders(const QDateTime& now);
/// The order with these items: its subtotal and its total are what they are worth, to the cent.
Json withItems(Json order, Json::Array items);

/// Ids of the seeded orders that mean something to the tests.
namespace SeededOrder {
inline constexpr qint64 confirmed = 1043;
inline constexpr qint64 awaitingTransfer = 1044;
inline constexpr qint64 approved = 1046;
inline constexpr qint64 checkIn = 1050;
inline constexpr qint64 completed = 1052;
inline constexpr qint64 terms = 1056;
inline constexpr qint64 splitParent = 1060;
inline constexpr qint64 splitFirst = 1061;
inline constexpr qint64 splitSecond = 1062;
inline constexpr qint64 directSearch = 1063;
// Transport: no auction yet, bids coming in, an auction that ended without a driver, a driver still to pay, and one
// whose shipping goes on payment terms.
inline constexpr qint64 transportNew = 1070;
inline constexpr qint64 transportBidding = 1071;
inline constexpr qint64 transportExpired = 1072;
inline constexpr qint64 transportUnpaid = 1073;
inline constexpr qint64 transportDeferred = 1074;
} // namespace SeededOrder

} // namespace sandbox
