#include "sandbox/routes.h"

namespace sandbox {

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
}

} // namespace sandbox
