#include "components/checkout/approval/approval_road_flow.h"

#include "components/money/charge_doubt_view.h"
#include "components/money/request_answer.h"
#include "platform/log.h"
#include "services/backend/api_service.h"
#include "services/localization/app_localizations.h"

namespace {

/// Unlike every other order it takes the cart's own price, and the product's flat shipping cost.
Json approvalOrderRecord(const PricedLine& line, const Json& groupId) {
    const Json& item = line.cartLine;
    const double price = item["price"].toNumber().value_or(0);
    const double subtotal = price * line.quantity;
    const double shipping = line.product["kordano_shipping_cost"].toNumber().value_or(0);
    const Json orderItem{
        {"id", item["productId"]},
        {"name", item["name"].orElse(line.product["name"]).orElse(texts().unknownProduct())},
        {"quantity", line.quantity},
        {"price", price},
        {"unit", item["unit"].orElse(line.product["unit"]).orElse("kg")},
        {"seller_username", item.first({"seller_username", "seller"}).orElse(line.product["username"])},
        {"variantIdx", item["variantIdx"].orElse(0)},
    };
    return {
        {"items", Json::Array{orderItem}},
        {"shippingAddress", line.address},
        {"totalAmount", subtotal + shipping},
        {"productSubtotal", subtotal},
        {"shippingCost", shipping},
        {"shippingType", shippingType},
        {"commission", 0.0},
        {"sellerAmount", subtotal},
        {"status", "approval_requested"},
        {"paymentIntentId", nullptr},
        {"payment_method_type", "approval_request"},
        {"kordano", 1},
        {"groupId", groupId},
    };
}

ApiService::PurchaseApprovalRequest approvalRequest(const Quote& quote) {
    ApiService::PurchaseApprovalRequest request{
        .shippingAddress = quote.lines.empty() ? Json() : quote.lines.front().address,
        .shippingCost = quote.shippingCost(),
        .totalAmount = quote.total(),
    };
    for (const PricedLine& line : quote.lines) {
        const Json& item = line.cartLine;
        request.cartItems.push_back({
            {"product_id", item["productId"]},
            {"product_name", item.first({"name", "productName"}).orElse("Unknown")},
            {"quantity", item["quantity"].orElse(1)},
            {"price", item["price"]},
            {"seller_username", item.first({"seller_username", "seller"})},
        });
    }
    return request;
}

} // namespace

Task<Json> findGroupRequiringApproval() {
    const Json reply = co_await ApiService::getGroups();
    for (const Json& group : reply["groups"].items()) {
        if (reply["success"].isTrue() && group["i_require_approval"].isTrueOrOne())
            co_return group;
    }
    co_return Json();
}

Task<> ApprovalRoad::prepare(Quote) {
    if (!m_groupId.isInteger())
        throw Failure{"The group has no valid id", Failure::Kind::Format};
    co_return;
}

Json ApprovalRoad::nextOrderRecord(const Receipt& receipt) {
    const Json record = approvalOrderRecord(receipt.nextLine(), m_groupId);
    Log::line("📦",
        QString("Creating approval order for item %1: ").arg(receipt.orderIds.size())
            + record["items"].at(0)["name"].textOr());
    return record;
}

Task<> ApprovalRoad::conclude(Quote quote) {
    m_areOrdersFiled = true;
    // The request goes out in the name of whoever is signed in.
    if (ApiService::getToken() != m_accessToken)
        throw Failure{texts().errorSendingRequest()};
    const Answer answer =
        co_await answerOf(ApiService::requestPurchaseApproval(*m_groupId.integer(), approvalRequest(quote)));
    m_isRequestInDoubt = answer.isInDoubt();
    switch (answer.outcome) {
    case Outcome::Done: co_return;
    case Outcome::Refused: throw Failure{answer.reply["message"].textOr(texts().errorSendingRequest())};
    case Outcome::InDoubt: throw Failure{doubtWordsOf(RequestKind::ApprovalRequest).title, Failure::Kind::ServerError};
    }
}

QString ApprovalRoad::successText(const Receipt&) const {
    return texts().approvalRequestSent();
}

QString ApprovalRoad::failureLogLine() const {
    // A refused request is no failure of the filing.
    return m_areOrdersFiled ? QString() : QString("Error creating approval orders");
}

QString ApprovalRoad::failureText(const Failure& failure) const {
    if (m_isRequestInDoubt)
        return doubtWordsOf(RequestKind::ApprovalRequest).text;
    return m_areOrdersFiled ? failure.message() : texts().errorSavingOrder(failure.text());
}

std::optional<QString> ApprovalRoad::failureTitle(const Failure&) const {
    return m_isRequestInDoubt ? std::optional{doubtWordsOf(RequestKind::ApprovalRequest).title} : std::nullopt;
}
