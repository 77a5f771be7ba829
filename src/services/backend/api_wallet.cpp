#include "services/backend/api_replies.h"

namespace ApiService {

Task<Json> getWallet() {
    // The wallet comes with its movements.
    return attempt(listing({Get, "/wallet", bearerRequired()}), objectOf,
        [](const Failure& failure) { return Json{{"success", false}, {"error", quote(failure)}}; });
}

Task<Json> topUpWallet(double amount, OptionalText paymentMethodId) {
    const Json body = withoutNulls({{"amount", amount}, {"paymentMethodId", paymentMethodId}});
    return charging({Post, "/wallet/topup", bearerRequired(), body});
}

Task<Json> payFromWallet(double amount) {
    const Json body{
        {"amount", amount},
        {"description", "Tilvana checkout payment"},
        {"reference_type", "order_checkout"},
        {"reference_id", nullptr},
    };
    return charging({Post, "/wallet/pay", bearerRequired(), body});
}

Task<Json> getPaymentDefaults() {
    return orDefault({Get, "/wallet/defaults", bearerRequired()},
        {{"success", false}, {"default_payment_product", "card"}, {"default_payment_shipping", "card"}});
}

Task<Json> setPaymentDefaults(PaymentDefaults defaults) {
    const Json body = withoutNulls({
        {"default_payment_product", defaults.defaultProduct},
        {"default_payment_shipping", defaults.defaultShipping},
    });
    return anyStatus({Put, "/wallet/defaults", bearerRequired(), body});
}

Task<QByteArray> downloadWalletReceipt(QString transactionId) {
    const Response response = co_await send(fetchingFile({.path = {"/wallet/receipt/{}", transactionId},
        .auth = bearerRequired(),
        .headers = {}}));
    if (response.status == 200 && response.contentType.contains("pdf"))
        co_return response.body;
    const Json reply = response.json();
    throw Failure{reply["error"].string().value_or(reply["message"].string().value_or("Receipt not available yet"))};
}

} // namespace ApiService
