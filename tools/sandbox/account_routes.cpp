#include "sandbox/routes.h"

namespace sandbox {
namespace {

/// Some values are served under another key than they are sent with.
QString profileKeyOf(const QString& sentKey) {
    static const QMap<QString, QString> keys{
        {"profileImage", "profilePic"},
        {"businessSize", "business_size"},
        {"businessCountry", "business_country"},
    };
    return keys.value(sentKey, sentKey);
}

Reply updateProfile(Marketplace& market, const Request& request) {
    Account& account = market.signedIn(request);
    for (const char* key : {"username", "email"}) {
        const auto identifier = request.json[key].string();
        if (const Account* owner = identifier ? market.findAccount(*identifier) : nullptr; owner && owner != &account)
            return Reply::refusal(409, QString{"This %1 is already taken"}.arg(key));
    }
    for (const auto& [key, value] : request.json.members())
        account.profile.set(profileKeyOf(key), value);
    if (const auto name = request.json["name"].string())
        account.profile.set("firstname", name->section(' ', 0, 0)).set("lastname", name->section(' ', 1));
    return Reply::ok({{"user", account.profile}});
}

} // namespace

void addAccountRoutes(Server& server, Marketplace& market) {
    server.route("PUT /api/users/profile",
        [&market](const Request& request) { return updateProfile(market, request); });

    server.route("POST /api/auth/change-password", [&market](const Request& request) {
        Account& account = market.signedIn(request);
        if (account.password != request.json["currentPassword"].textOr())
            return Reply::refusal(400, "The current password is incorrect");
        account.password = request.json["newPassword"].textOr();
        return Reply::ok();
    });

    server.route("PUT /api/users/2fa", [&market](const Request& request) {
        Json& profile = market.signedIn(request).profile;
        for (const char* key : {"twofa", "has_2fa_enabled"})
            profile.set(key, request.json[key]);
        return Reply::ok();
    });

    server.route("DELETE /api/users/account", [&market](const Request& request) {
        const Account& account = market.signedIn(request);
        if (account.password != request.json["password"].textOr())
            return Reply::refusal(401, "Incorrect password");
        market.accounts.remove_if([&account](const Account& other) { return &other == &account; });
        return Reply::ok();
    });
}

} // namespace sandbox
