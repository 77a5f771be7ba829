#include "sandbox/routes.h"

namespace sandbox {
namespace {

/// What other users may see.
Json publicProfile(const Account& account) {
    Json record{{"bio", account.profile["businessDescription"]}, {"showPhone", false}};
    for (const char* key : {"id", "username", "name", "profilePic", "isBusiness", "businessName", "createdAt"})
        record.set(key, account.profile[key]);
    return record;
}

void addFollowRoutes(Server& server, Marketplace& market) {
    server.route("GET /api/users/following", [&market](const Request& request) {
        Json::Array users;
        for (const QString& username : market.signedIn(request).followedUsernames) {
            if (const Account* followed = market.findAccount(username))
                users.push_back(publicProfile(*followed));
        }
        return Reply::ok({{"users", users}, {"count", users.size()}});
    });

    server.route("POST /api/users/*/follow", [&market](const Request& request) {
        QStringList& followed = market.signedIn(request).followedUsernames;
        followed.append(market.account(request.parameters[0]).username());
        followed.removeDuplicates();
        return Reply::ok();
    });

    server.route("DELETE /api/users/*/follow", [&market](const Request& request) {
        market.signedIn(request).followedUsernames.removeOne(request.parameters[0]);
        return Reply::ok();
    });
}

} // namespace

void addUserRoutes(Server& server, Marketplace& market) {
    server.route("GET /api/users/profile",
        [&market](const Request& request) { return Reply::ok({{"user", market.signedIn(request).profile}}); });

    server.route("GET /api/users/by-username/*", [&market](const Request& request) {
        return Reply::ok({{"user", publicProfile(market.account(request.parameters[0]))}});
    });

    server.route("PUT /api/users/settings", [&market](const Request& request) {
        Account& account = market.signedIn(request);
        account.settings = account.settings.merged(request.json);
        if (request.json.contains("biometric_enabled"))
            account.profile.set("biometric_enabled", request.json["biometric_enabled"]);
        return Reply::ok({{"settings", account.settings}});
    });

    addFollowRoutes(server, market);
}

} // namespace sandbox
