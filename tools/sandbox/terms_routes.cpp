#include "sandbox/routes.h"

namespace sandbox {
namespace {

bool isNamed(const Request& request, const QString& name) {
    return request.json["businessName"].textOr().trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

Reply registryEntry(const Request& request) {
    if (isNamed(request, rejectedBusinessName))
        return Reply::ok({{"confidence", "not_found"}, {"einValid", true}, {"zipValid", true}});
    if (isNamed(request, pendingBusinessName))
        return Reply::ok({{"confidence", "medium"}, {"foundName", "Pending Holdings Ltd"}});
    if (isNamed(request, smallBusinessName)) {
        return Reply::ok({{"confidence", "low"}, {"checks", {{"smallPrivateFallback", true}}}, {"einValid", true},
            {"zipValid", true}});
    }
    if (isNamed(request, vagueBusinessName))
        return Reply::ok({{"confidence", "low"}, {"foundName", "Vaguely Related Holdings"}});
    if (isNamed(request, unlistedBusinessName))
        return {.status = 200, .body = "The registry is offline", .contentType = "text/plain"};
    return Reply::ok({{"confidence", "high"}, {"foundName", request.json["businessName"]},
        {"jurisdiction", request.json["country"]}});
}

Json verify(Account& account, const Request& request) {
    if (isNamed(request, rejectedBusinessName))
        return {{"status", "rejected"}, {"message", "We could not find this business in any registry."},
            {"email_sent", true}};
    if (isNamed(request, pendingBusinessName))
        return {{"status", "pending"}};
    account.verifiedBusiness = {{"business_name", request.json["businessName"]}, {"tax_id", request.json["taxId"]}};
    return {{"status", "approved"}};
}

double termsUsage(const Account& account) {
    double usage = 0;
    for (const Json& order : account.orders) {
        if (order.contains("payment_terms_details"))
            usage += order["totalAmount"].number().value_or(0);
    }
    return usage;
}

} // namespace

void addTermsRoutes(Server& server, Marketplace& market) {
    server.route("GET /api/payment-methods/terms/status", [&market](const Request& request) {
        const Account& account = market.signedIn(request);
        if (account.verifiedBusiness.isNull())
            return Reply::ok({{"enabled", false}});
        const double limit = 75000, used = termsUsage(account);
        return Reply::ok({{"enabled", true}, {"used", used}, {"limit", limit},
            {"available", std::max(0.0, limit - used)}, {"daysUntilDue", 30}});
    });

    server.route("GET /api/stripe/monthly-payment-terms-usage", [&market](const Request& request) {
        return Reply::ok({{"total_usage", termsUsage(market.signedIn(request))}, {"limit", 75000.0}});
    });

    server.route("POST /api/stripe/verify-business-realtime", registryEntry);

    server.route("POST /api/stripe/check-business-eligibility", [&market](const Request& request) {
        const Json business = market.signedIn(request).verifiedBusiness;
        if (business.isNull() || business["tax_id"] != request.json["tax_id"])
            return Reply::ok({{"eligible", false}, {"status", "not_found"}});
        return Reply::ok({{"eligible", true}, {"status", "approved"}, {"business", business}});
    });

    server.route("POST /api/stripe/submit-business-verification",
        [&market](const Request& request) { return Reply::ok(verify(market.signedIn(request), request)); });

    server.route("POST /api/stripe/schedule-payment-reminder", [&market](const Request& request) {
        market.signedIn(request);
        return Reply::ok();
    });
}

} // namespace sandbox
