#include "sandbox/routes.h"

#include <QUuid>

namespace sandbox {
namespace {

double amountOf(const Request& request) {
    const double amount = request.json["amount"].number().value_or(0);
    if (amount <= 0)
        throw Reply::refusal(400, "Invalid amount");
    return amount;
}

void requireChargeable(const Account& account, const Json& data) {
    if (data["type"] == "new_card") {
        const QString number = data["card_number"].textOr();
        if (QString{number}.remove(' ').size() < 13)
            throw Reply::refusal(400, "Your card number is incomplete.");
        if (number == declinedCardNumber)
            throw Reply::refusal(402, "Your card was declined.");
        return;
    }
    const Json id = data.first({"saved_card_id", "payment_method_id"});
    if (std::ranges::none_of(account.paymentMethods, [&](const Json& method) { return method["id"] == id; }))
        throw Reply::refusal(404, "Payment method not found");
}

Reply createPaymentIntent(Account& account, const Request& request) {
    const double amount = amountOf(request);
    const QString id = "pi_" + QUuid::createUuid().toString(QUuid::Id128).left(24);
    Json intent{{"payment_intent_id", id}};
    if (request.json["payment_method"] == "google_pay") {
        // The money would move in the payment service's own sheet.
        intent.set("client_secret", QString(id + "_secret"));
    } else {
        requireChargeable(account, request.json["payment_data"]);
        account.charges << amount;
    }
    return Reply::ok({{"paymentIntent", intent}});
}

Reply payFromWallet(Account& account, const Request& request) {
    const double amount = amountOf(request);
    if (amount > account.walletBalance)
        return Reply::refusal(400, "Insufficient wallet balance");
    account.walletBalance -= amount;
    account.charges << amount;
    const Json movement{
        {"id", account.walletTransactions.size() + 1},
        {"type", "payment"},
        {"amount", amount},
        {"description", request.json["description"]},
        {"created_at", QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
    };
    account.walletTransactions.insert(account.walletTransactions.begin(), movement);
    return Reply::ok({{"balance", account.walletBalance}});
}

/// Its numbers are made up, and differ from one account to the next.
Json virtualAccount(const Request& request, int number) {
    const QString digits = QString::number(7'000'000'000 + number);
    const Json account{{"type", request.json["payment_type"]}, {"account_holder", request.json["business_name"]}};
    if (request.json["payment_type"] == "sepa")
        return account.merged({{"iban", QString("DE0000000000" + digits)}, {"bic", "TILVDEB0XXX"}});
    return account.merged({{"routing_number", "000000000"}, {"account_number", digits}});
}

void addChargeRoutes(Server& server, Marketplace& market) {
    server.route("POST /api/stripe/create-payment-intent",
        [&market](const Request& request) { return createPaymentIntent(market.signedIn(request), request); });

    server.route("POST /api/wallet/pay",
        [&market](const Request& request) { return payFromWallet(market.signedIn(request), request); });

    server.route("POST /api/stripe/generate-virtual-account", [&market, opened = 0](const Request& request) mutable {
        market.signedIn(request);
        return Reply::ok(virtualAccount(request, ++opened));
    });
}

} // namespace

void addPaymentRoutes(Server& server, Marketplace& market) {
    server.route("GET /api/stripe/payment-methods", [&market](const Request& request) {
        return Reply::ok({{"paymentMethods", market.signedIn(request).paymentMethods}});
    });

    server.route("GET /api/stripe/saved-cards", [&market](const Request& request) {
        Json::Array cards = market.signedIn(request).paymentMethods;
        std::erase_if(cards, [](const Json& method) { return method["type"] != "card"; });
        return Reply::ok({{"cards", cards}});
    });

    server.route("GET /api/stripe/transactions", [&market](const Request& request) {
        return Reply::ok({{"transactions", market.signedIn(request).walletTransactions}});
    });

    server.route("GET /api/wallet", [&market](const Request& request) {
        const Account& account = market.signedIn(request);
        return Reply::ok({{"wallet", Json{{"balance", account.walletBalance}}},
            {"transactions", account.walletTransactions}});
    });

    server.route("GET /api/wallet/defaults",
        [&market](const Request& request) { return Reply::ok(market.signedIn(request).paymentDefaults); });

    addChargeRoutes(server, market);
}

} // namespace sandbox
