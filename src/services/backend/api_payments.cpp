#include "services/backend/api_replies.h"

namespace ApiService {
namespace {

constexpr char intentFailed[] = "Payment creation failed: ";

Json judgePaymentIntent(const Response& response) {
    const QString fallback = QString("Stripe payment error: %1").arg(response.status);
    return judge(response, {.fallback = fallback, .acceptsCreated = true, .isServerErrorOpen = true});
}

Json intentIn(const Json& reply) {
    if (!reply["success"].isTrue())
        throw Failure{reply["message"].textOr("Stripe payment creation failed")};
    return asObject(reply["paymentIntent"].orElse(reply));
}

Json readPaymentIntent(const Response& response) {
    return intentIn(judgePaymentIntent(response));
}

/// The list under the key of a successful reply.
std::optional<Json::Array> deliveredList(const Response& response, const char* key) {
    if (response.status != 200)
        return std::nullopt;
    const Json reply = objectOf(response);
    if (!reply["success"].isTrue() || reply[key].isNull())
        return std::nullopt;
    return recordsOf(reply[key]);
}

Task<Json::Array> fetchSavedMethods(Call call, const char* key) {
    const Response response = co_await send(call);
    if (response.status == 401 || response.status == 403)
        throw Failure{objectOf(response)["message"].textOr("Authentication failed")};
    co_return deliveredList(response, key).value_or(Json::Array{});
}

Json processorBody(const Card& card) {
    const Json details{
        {"number", card.number},
        {"exp_month", card.expiryMonth},
        {"exp_year", card.expiryYear},
        {"cvc", card.securityCode},
    };
    return {{"type", "card"}, {"card", details}};
}

Json fallbackBody(const Card& card) {
    return {
        {"cardNumber", card.number},
        {"expiryMonth", card.expiryMonth},
        {"expiryYear", card.expiryYear},
        {"cvv", card.securityCode},
        {"cardholderName", card.cardholderName},
        {"setAsDefault", false},
    };
}

} // namespace

Task<Json> createStripePayment(Json request, QString token) {
    const Call call{Post, "/stripe/create-payment-intent", bearerGiven(token), request};
    return raisingWithPrefix(intentFailed, call, readPaymentIntent);
}

Task<Json> answerPaymentIntent(Json request, QString token) {
    const Call call{Post, "/stripe/create-payment-intent", bearerGiven(token), request};
    return raisingWithPrefix(intentFailed, call, judgePaymentIntent);
}

Json paymentIntentOf(const Json& reply) {
    try {
        return intentIn(reply);
    } catch (const Failure& failure) {
        throw Failure{intentFailed + quote(failure), failure.kind()};
    }
}

Task<Json::Array> getPaymentMethods() {
    return fetchSavedMethods({Get, "/stripe/payment-methods", bearerRequired()}, "paymentMethods");
}

Task<Json::Array> getUserPaymentMethods() {
    const Authorization auth = bearerRequired();
    for (const char* path : {"/stripe/payment-methods", "/payment-methods"}) {
        if (const auto methods = deliveredList(co_await send({Get, path, auth}), "paymentMethods"))
            co_return *methods;
    }
    co_return Json::Array{};
}

Task<Json> saveCard(Card card) {
    const Authorization auth = bearerRequired();
    const Response response = co_await send({Post, "/stripe/payment-methods", auth, processorBody(card)});
    const Json reply = objectOf(response);
    if (isOkOrCreated(response) && reply["success"].isTrue())
        co_return reply;
    co_return co_await anyStatus({Post, "/payment-methods/card", auth, fallbackBody(card)});
}

Task<Json> saveSepaAccount(SepaAccount account) {
    const Json body{
        {"iban", account.iban},
        {"accountHolderName", account.accountHolderName},
        {"bankName", account.bankName},
        {"setAsDefault", false},
    };
    return anyStatus({Post, "/payment-methods/sepa", bearerRequired(), body});
}

Task<Json> saveAchAccount(AchAccount account) {
    const Json body{
        {"routingNumber", account.routingNumber},
        {"accountNumber", account.accountNumber},
        {"accountHolderName", account.accountHolderName},
        {"bankName", nullptr},
        {"setAsDefault", false},
        {"paymentType", account.paymentType},
    };
    return anyStatus({Post, "/payment-methods/ach", bearerRequired(), body});
}

Task<Json> saveWiseAccount(QString accountHolderName, QString email) {
    const Json body{{"email", email}, {"accountHolderName", accountHolderName}, {"setAsDefault", false}};
    return anyStatus({Post, "/payment-methods/wise", bearerRequired(), body});
}

Task<Json::Array> getSavedCards(QString token) {
    return fetchSavedMethods({Get, "/stripe/saved-cards", bearerGiven(token)}, "cards");
}

Task<Json::Array> getTransactions() {
    const auto read = [](const Response& response) {
        return response.status == 200 ? recordsOf(objectOf(response)["transactions"]) : Json::Array{};
    };
    return attempt(listing({Get, "/stripe/transactions", bearerRequired()}), read,
        [](const Failure&) { return Json::Array{}; });
}

} // namespace ApiService
