#include "services/backend/api_replies.h"

namespace ApiService {
namespace {

/// Null when the body cannot be read, for operations that have a text of their own for that.
Json jsonOrNull(const Response& response) {
    try {
        return response.json();
    } catch (const Failure&) {
        return nullptr;
    }
}

Json readOrderList(const Response& response) {
    if (response.status == 429)
        throw Failure{"Too many requests. Please wait a moment and try again."};
    if (response.status != 200)
        throw Failure{QString("Server error (%1). Please try again later.").arg(response.status)};
    const Json reply = jsonOrNull(response);
    if (!reply.isObject() || !reply["orders"].orElse(Json::array()).isArray())
        throw Failure{"Invalid response format", Failure::Kind::Format};
    return reply;
}

Json readSynchronisation(const Response& response) {
    if (response.status == 429)
        return failureReply("Rate limited");
    if (response.status != 200)
        throw Failure{QString("Server error: %1").arg(response.status)};
    const Json reply = jsonOrNull(response);
    if (!reply.isObject())
        throw Failure{"Invalid response from server", Failure::Kind::Format};
    return reply;
}

} // namespace

Task<Json> getUserOrders() {
    const int session = currentSessionId();
    const Response response = co_await send(listing({Get, "/orders", nonEmptyBearerRequired()}));
    if (session != currentSessionId())
        throw Failure{"Session changed - please retry"};
    co_return readOrderList(response);
}

Task<Json> getOrder(qint64 orderId) {
    // The one operation that leaves it to the backend to turn a signed-out user away.
    const Authorization auth = bearerGiven(getToken().value_or("null"));
    return raising({Get, {"/orders/{}", orderId}, auth}, {"Error loading order"});
}

Task<Json> createOrder(Json order, QString token) {
    const auto read = [](const Response& response) {
        return judge(response, {.fallback = "Error creating order", .acceptsCreated = true, .isServerErrorOpen = true});
    };
    return raisingWithPrefix("Error creating order: ", {Post, "/orders/create", bearerGiven(token), order}, read);
}

Task<> sendOrderNotification(QString token, QString orderId, QString productName, double totalAmount) {
    const Json body{{"productName", productName}, {"totalAmount", totalAmount}, {"orderId", orderId}};
    return ignoringOutcome({Post, "/notifications/order-success", bearerGiven(token), body, standardTimeout});
}

Task<Json> syncOrderStatusesWithStripe() {
    const Call call{Get, "/stripe/sync-order-statuses", nonEmptyBearerRequired(), noBody, standardTimeout};
    return attempt(call, readSynchronisation, [](const Failure& failure) -> Json {
        throw failure.kind() == Failure::Kind::Timeout ? Failure{"Request timeout", failure.kind()} : failure;
    });
}

Task<Json> markOrderAsReceived(qint64 orderId) {
    // A receipt closes the order and releases what is owed for it: only its finished answer or a refusal tells, and a
    // reply held past the deadline leaves it open.
    return charging({Put, {"/orders/{}/received", orderId}, nonEmptyBearerRequired(), noBody, standardTimeout});
}

Task<Json> closeOrder(qint64 orderId) {
    // A cancellation whose reply is lost may have been made.
    return chargingOrFailureReply({Delete, {"/orders/{}", orderId}, bearerRequired(), noBody, standardTimeout});
}

Task<Json> payBuyerWaitingCharges(Json orderId) {
    return charging({Post, {"/orders/{}/pay-buyer-waiting-charges", orderId}, bearerRequired(), Json::object()});
}

Task<QByteArray> downloadInvoicePdf(qint64 orderId) {
    const Response response = co_await send(fetchingFile({.path = {"/orders/{}/invoice", orderId},
        .auth = nonEmptyBearerRequired(),
        .timeout = 30s,
        .headers = {}}));
    if (response.status != 200)
        throw Failure{jsonOrNull(response)["error"].string().value_or("Error downloading invoice")};
    co_return response.body;
}

Task<Json> sendInvoiceEmail(qint64 orderId) {
    const Call call{Post, {"/orders/{}/send-invoice", orderId}, nonEmptyBearerRequired(), noBody, standardTimeout};
    return orFailureReply(call, [](const Response& response) {
        const Json reply = objectOf(response);
        return response.status == 200 ? reply : failureReply(reply["error"].orElse("Failed to send invoice"));
    });
}

Task<Json> getReviewStatus(qint64 orderId) {
    const Call call{Get, {"/reviews/status/{}", orderId}, nonEmptyBearerRequired(), noBody, standardTimeout};
    return raising(call, {"Failed to get review status"});
}

Task<Json> sendMessage(QString message, qint64 orderId, QString recipientType) {
    const Json body{{"recipientType", recipientType}, {"message", message}};
    const Call call{Post, {"/messages/order/{}", orderId}, nonEmptyBearerRequired(), body, standardTimeout};
    return raising(call, {.fallback = "Failed to send message", .acceptsCreated = true});
}

} // namespace ApiService
