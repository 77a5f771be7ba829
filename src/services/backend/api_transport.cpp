#include "services/backend/api_replies.h"

namespace ApiService {
namespace {

Call transportCall(Http::Method method, const Path& path, const Json& body = noBody) {
    return {method, path, bearerRequired(), body, standardTimeout};
}

/// The end of an order's auction changes what its shipping is: a reply that is lost, unfinished or unreadable leaves
/// it open. A 404 says that no auction is left, which is what was asked.
Task<Json> deleteAuction(qint64 orderId, const char* messageWhenGone) {
    return chargingOrFailureReply(transportCall(Delete, {"/orders/{}/auction", orderId}),
        [=](const Response& response) {
            return response.status == 404 ? Json{{"success", true}, {"message", messageWhenGone}}
                                          : chargeReplyOf(response);
        });
}

/// 0 for anything but an integer or the text of one.
qint64 wholeId(const Json& id) {
    return id.textOr().toLongLong();
}

Task<Json> sendForBid(qint64 orderId, qint64 bidId, Call call, bool mayCharge = false) {
    if (!call.auth.objection && (orderId == 0 || bidId == 0))
        co_return failureReply("Invalid order or bid ID");
    co_return co_await (mayCharge ? chargingOrFailureReply(std::move(call)) : orFailureReply(std::move(call)));
}

} // namespace

Task<Json> startDriverAuction(qint64 orderId, AuctionOptions options) {
    const Json body = withoutNulls({
        {"duration_minutes", options.durationMinutes},
        {"max_bid_price", options.maxBidPrice},
        {"auto_accept_threshold", options.autoAcceptThreshold},
        {"quibo_ai_enabled", options.quiboAiEnabled ? Json(true) : Json()},
        {"min_bids", options.minBids},
    });
    // An auction that the backend started although no finished answer came back is not started a second time.
    return chargingOrFailureReply(transportCall(Post, {"/orders/{}/auction", orderId}, body));
}

Task<Json> getOrderAuction(qint64 orderId) {
    return orFailureReply(transportCall(Get, {"/orders/{}/auction", orderId}));
}

Task<Json> cancelDriverAuction(qint64 orderId) {
    return deleteAuction(orderId, "Auction cancelled");
}

Task<Json> resetDriverAuction(qint64 orderId) {
    return deleteAuction(orderId, "Auction reset");
}

Task<Json> acceptDriverBid(Json orderId, Json bidId) {
    const qint64 order = wholeId(orderId);
    const qint64 bid = wholeId(bidId);
    // The backend may charge the shipping as it accepts.
    return sendForBid(order, bid, transportCall(Post, {"/orders/{}/auction/accept", order}, {{"bid_id", bid}}), true);
}

Task<Json> getShippingInfo(Json orderId, Json bidId) {
    const qint64 order = wholeId(orderId);
    const qint64 bid = wholeId(bidId);
    return sendForBid(order, bid, transportCall(Get, {"/orders/{}/auction/shipping-info/{}", order, bid}));
}

Task<Json> quiboAiPickBestDriver(qint64 orderId) {
    return orFailureReply(transportCall(Get, {"/orders/{}/auction/ai-pick", orderId}));
}

Task<Json> getAvailableDrivers(qint64 orderId, double radiusKm, bool includeOccupied) {
    Path path{"/orders/{}/available-drivers?radius_km={}", orderId, radiusKm};
    if (includeOccupied)
        path.pattern += "&include_occupied=true";
    return orFailureReply(listing(transportCall(Get, path)));
}

Task<Json> selectDriverDirectly(qint64 orderId, DriverSelection selection) {
    Json body{{"driver_id", selection.driverId}};
    if (selection.splitRemainingQuantity > 0) {
        body.set("split_remaining_quantity", selection.splitRemainingQuantity);
        body.set("split_remaining_unit", selection.splitUnit);
    }
    if (selection.shippingAmount > 0)
        body.set("shipping_amount", selection.shippingAmount);
    if (selection.sectionIndex >= 0)
        body.set("selected_section_index", selection.sectionIndex);
    // The backend may charge the shipping as it sends the job.
    return chargingOrFailureReply(transportCall(Post, {"/orders/{}/select-driver", orderId}, body));
}

Task<Json> splitAuctionOrder(qint64 auctionId, OrderSplit split) {
    const Json body{
        {"section_index", split.sectionIndex},
        {"section_capacity", split.sectionCapacity},
        {"overflow_quantity", split.overflowQuantity},
        {"split_unit", split.splitUnit},
    };
    // A split whose reply is lost, unfinished or unreadable may have been made: it is not a refusal.
    return chargingOrFailureReply(transportCall(Post, {"/auctions/{}/split-order", auctionId}, body));
}

Task<Json> setKordanoEnabled(qint64 orderId) {
    // An order given back to buyer and seller leaves the delivery service, and whatever was paid for it: a reply that
    // is lost, unfinished or unreadable leaves that open.
    return chargingOrFailureReply(transportCall(Patch, {"/orders/{}/kordano", orderId}, {{"kordano", false}}));
}

Task<Json> getDriverLocation(qint64 orderId) {
    const Call call{Get, {"/orders/{}/driver-location", orderId}, nonEmptyBearerRequired(), noBody, standardTimeout};
    return raising(call, {"Error loading driver location"});
}

Task<Json> chargeShippingPayment(Json orderId, QString paymentType, OptionalText sellerUsername) {
    const Json body =
        withoutNulls({{"payment_type", paymentType}, {"seller_username", unlessEmpty(sellerUsername.value_or(""))}});
    return charging({Post, {"/kordano/orders/{}/pay-shipping", orderId}, bearerRequired(), body});
}

} // namespace ApiService
