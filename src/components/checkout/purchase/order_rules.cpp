#include "components/checkout/purchase/order_rules.h"

#include "platform/failure.h"

namespace {

Json orderItem(const PricedLine& line) {
    const Json& item = line.cartLine;
    return {
        {"id", item.first({"productId", "id"})},
        {"productId", item["productId"]},
        {"name", item["name"]},
        {"price", line.unitPrice},
        {"quantity", line.quantity},
        {"seller", item["seller"].orElse("Unknown Seller")},
        {"category", item["category"].orElse("General")},
        {"variantIdx", item["variantIdx"]},
    };
}

Json goodsKeys(const PricedLine& line, double total) {
    return {{"totalAmount", total}, {"items", Json::Array{orderItem(line)}}, {"shippingAddress", line.address}};
}

/// The platform takes no commission.
Json amountKeys(const PricedLine& line, double total) {
    return {
        {"shipping_cost", line.shippingCost},
        {"subtotal", line.subtotal()},
        {"commission_rate", 0.0},
        {"platform_commission", 0.0},
        {"seller_amount", total},
    };
}

Json certificateKeys(const PricedLine& line) {
    return {
        {"requires_cleaning_certificate", line.wantsCertificate ? 1 : 0},
        {"cleaning_certificate_fee", line.wantsCertificate ? line.certificateFee() : Json(0.0)},
    };
}

} // namespace

Json paidOrderRecord(const PricedLine& line, const PaymentSelection& payment, const QString& paymentReference) {
    const bool isSavedCard = payment.method == PaymentMethod::SavedCard && payment.saved;
    const bool isAwaited = payment.method == PaymentMethod::Sepa;
    return Json{{"paymentIntentId", paymentReference}}
        .merged(goodsKeys(line, line.total()))
        .set("paymentMethodId", isSavedCard ? payment.saved->id : Json())
        .set("status", isAwaited ? "waiting" : "confirmed")
        .set("payment_status", isAwaited ? "pending" : "paid")
        .merged(amountKeys(line, line.total()))
        .set("payment_method_type", idOf(payment.method))
        .set("shipping_type", shippingType)
        .merged(certificateKeys(line));
}

Json unpaidOrderRecord(const PricedLine& line, PaymentMethod method, const QString& status, double fee) {
    const double total = line.total() + fee;
    return goodsKeys(line, total)
        .set("status", status)
        .set("payment_method_type", idOf(method))
        .merged(amountKeys(line, total))
        .set("shipping_type", shippingType)
        .merged(line.wantsCertificate ? certificateKeys(line) : Json::object());
}

QString createdOrderId(const Json& reply) {
    // Any sign that the order exists counts, or the next attempt would create it again.
    const QString id = reply["orderId"].orElse(reply["order"]["id"]).textOr();
    const std::optional<bool> success = reply["success"].boolean();
    if (success == true || (!success && !id.isEmpty()))
        return id;
    // Only "success" false without an order is a refusal. A reply that claims nothing, or names an order that it
    // refuses, leaves it open whether the order exists.
    const bool isRefused = success == false && id.isEmpty();
    throw Failure{
        reply["message"].textOr("Error creating order"), isRefused ? Failure::Kind::Refused : Failure::Kind::Format};
}

QDateTime daysAfter(const QDateTime& time, int days) {
    return time.addSecs(std::chrono::seconds{std::chrono::days{days}}.count());
}

QString backendDate(const QDateTime& time) {
    return time.toLocalTime().toString(Qt::ISODateWithMs);
}
