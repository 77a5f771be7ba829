#include "sandbox/routes.h"

namespace sandbox {
namespace {

Reply completeSignIn(Account& account) {
    account.profile.set("lastLogin", QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    return Reply::ok({{"accessToken", account.token()}, {"user", account.profile}});
}

} // namespace

void addAuthRoutes(Server& server, Marketplace& market) {
    server.route("POST /api/auth/login", [&market](const Request& request) {
        Account* account = market.findAccount(request.json["email"].textOr());
        if (!account || account->password.isEmpty() || account->password != request.json["password"].textOr())
            return Reply::refusal(401, "Invalid username or password");
        if (account->profile["has_2fa_enabled"].isTrue())
            return Reply::ok({{"requiresTwoFactor", true}, {"username", account->username()}});
        return completeSignIn(*account);
    });

    server.route("POST /api/auth/verify-2fa", [&market](const Request& request) {
        Account& account = market.account(request.json["username"].textOr());
        if (!account.profile["has_2fa_enabled"].isTrue() || account.profile["twofa"] != request.json["twoFactorCode"])
            return Reply::refusal(401, "Invalid 2FA code");
        return completeSignIn(account);
    });
}

} // namespace sandbox
