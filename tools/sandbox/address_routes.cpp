#include "sandbox/routes.h"

#include <algorithm>

namespace sandbox {
namespace {

Json::Array::iterator addressOf(Account& account, const Request& request) {
    const auto found = std::ranges::find(account.addresses, request.parameters[0],
        [](const Json& address) { return address["id"].textOr(); });
    if (found == account.addresses.end())
        throw Reply::refusal(404, "Address not found");
    return found;
}

qint64 nextId(const Account& account) {
    return account.addresses.empty() ? 1 : account.addresses.back()["id"].integer().value_or(0) + 1;
}

/// The flag arrives as a boolean and is served as 1 or 0.
Json recordOf(const Request& request, const Json& id) {
    const Json& body = request.json;
    if (body["street"].textOr().isEmpty() || !body["lat"].isNumber() || !body["lng"].isNumber())
        throw Reply::refusal(400, "An address needs a street and coordinates");
    return body.merged({{"id", id}, {"isSelected", body["isSelected"].isTrue() ? 1 : 0}});
}

/// At most one address is the main one.
Reply saved(Account& account, const Json& address) {
    if (address["isSelected"].isTrueOrOne()) {
        for (Json& other : account.addresses)
            other.set("isSelected", other["id"] == address["id"] ? 1 : 0);
    }
    return Reply::ok({{"address", address}});
}

} // namespace

void addAddressRoutes(Server& server, Marketplace& market) {
    server.route("GET /api/addresses",
        [&market](const Request& request) { return Reply::ok({{"addresses", market.signedIn(request).addresses}}); });

    server.route("POST /api/addresses", [&market](const Request& request) {
        Account& account = market.signedIn(request);
        return saved(account, account.addresses.emplace_back(recordOf(request, nextId(account))));
    });

    server.route("PUT /api/addresses/*", [&market](const Request& request) {
        Account& account = market.signedIn(request);
        Json& address = *addressOf(account, request);
        address = recordOf(request, address["id"]);
        return saved(account, address);
    });

    server.route("PUT /api/addresses/*/select", [&market](const Request& request) {
        Account& account = market.signedIn(request);
        return saved(account, addressOf(account, request)->set("isSelected", 1));
    });

    server.route("DELETE /api/addresses/*", [&market](const Request& request) {
        Account& account = market.signedIn(request);
        account.addresses.erase(addressOf(account, request));
        return Reply::ok();
    });
}

} // namespace sandbox
