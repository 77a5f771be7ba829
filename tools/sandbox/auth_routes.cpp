#include "sandbox/routes.h"

#include <QRandomGenerator>

namespace sandbox {
namespace {

Reply completeSignIn(Account& account) {
    account.profile.set("lastLogin", QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    return Reply::ok({{"accessToken", account.token()}, {"user", account.profile}});
}

struct CodeKind {
    const char* subject;
    int length;
};

constexpr CodeKind signInCode{"Your sign-in code is", 6};
constexpr CodeKind verificationCode{"Your verification code is", 8};
constexpr CodeKind resetCode{"Your password reset code is", 6};

QString emailOf(const Account& account) {
    return account.profile["email"].textOr();
}

/// The code replaces any of its kind that went to the address before.
Reply mailCode(Marketplace& market, const QString& to, CodeKind kind) {
    std::erase_if(market.mails, [&](const Mail& mail) { return mail.to == to && mail.subject == kind.subject; });
    QString code;
    while (code.size() < kind.length)
        code += QString::number(QRandomGenerator::global()->bounded(10));
    market.mails.push_back({to, kind.subject, code});
    if (market.onMail)
        market.onMail(market.mails.back());
    return Reply::ok();
}

void redeemCode(Marketplace& market, const QString& to, CodeKind kind, const Request& request) {
    const auto matches = [&](const Mail& mail) {
        return mail.to == to && mail.subject == kind.subject && mail.code == request.json["code"].textOr();
    };
    if (std::erase_if(market.mails, matches) == 0)
        throw Reply::refusal(400, "The code is wrong or has expired");
}

void requireUnused(Marketplace& market, const Json& registration) {
    if (market.findAccount(registration["username"].textOr()))
        throw Reply::refusal(409, "This username already exists");
    if (market.findAccount(registration["email"].textOr()))
        throw Reply::refusal(409, "This email address is already registered");
}

Account& createAccount(Marketplace& market, const Json& registration) {
    qint64 lastId = 0;
    for (const Account& account : market.accounts)
        lastId = std::max(lastId, account.profile["id"].integer().value_or(0));
    Json profile{
        {"id", lastId + 1},
        {"name", QString(registration["name"].textOr() + ' ' + registration["family"].textOr())},
        {"firstname", registration["name"]},
        {"lastname", registration["family"]},
        {"profilePic", registration["profileImage"]},
        {"isBusiness", true},
        {"businessName", registration["company_name"]},
        {"businessDescription", registration["company_description"]},
        {"business_country", registration["country"]},
        {"createdAt", QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        {"has_2fa_enabled", false},
    };
    for (const char* key : {"username", "email", "phone", "birthdate", "address", "country", "business_size"})
        profile.set(key, registration[key]);
    market.accounts.push_back({.profile = profile, .password = registration["password"].textOr()});
    return market.accounts.back();
}

void addRegistrationRoutes(Server& server, Marketplace& market) {
    // By e-mail address. A registration becomes an account once its address is verified.
    const auto unverified = std::make_shared<QMap<QString, Json>>();

    server.route("GET /api/auth/check-username/*", [&market](const Request& request) {
        return Reply::ok({{"available", market.findAccount(request.parameters[0]) == nullptr}});
    });

    server.route("POST /api/auth/register", [&market, unverified](const Request& request) {
        requireUnused(market, request.json);
        const QString email = request.json["email"].textOr();
        unverified->insert(email, request.json);
        return mailCode(market, email, verificationCode);
    });

    server.route("POST /api/auth/resend-verification-code", [&market, unverified](const Request& request) {
        const QString email = request.json["email"].textOr();
        return unverified->contains(email) ? mailCode(market, email, verificationCode)
                                           : Reply::refusal(404, "User not found");
    });

    server.route("POST /api/auth/verify-email", [&market, unverified](const Request& request) {
        const QString email = request.json["email"].textOr();
        redeemCode(market, email, verificationCode, request);
        const Json registration = unverified->take(email);
        requireUnused(market, registration);
        return Reply::ok({{"accessToken", createAccount(market, registration).token()}});
    });
}

void addMailedCodeRoutes(Server& server, Marketplace& market) {
    server.route("POST /api/auth/send-login-email-code", [&market](const Request& request) {
        return mailCode(market, emailOf(market.account(request.json["username"].textOr())), signInCode);
    });

    server.route("POST /api/auth/verify-login-email-code", [&market](const Request& request) {
        const Account& account = market.account(request.json["username"].textOr());
        redeemCode(market, emailOf(account), signInCode, request);
        return Reply::ok({{"accessToken", account.token()}});
    });

    server.route("POST /api/auth/forgot-password", [&market](const Request& request) {
        return mailCode(market, emailOf(market.account(request.json["email"].textOr())), resetCode);
    });

    server.route("POST /api/auth/reset-password", [&market](const Request& request) {
        Account& account = market.account(request.json["email"].textOr());
        redeemCode(market, emailOf(account), resetCode, request);
        account.password = request.json["newPassword"].textOr();
        return Reply::ok();
    });
}

/// Stands in for Google's account chooser: every account with a password is one click away.
Reply googleSignInPage(const Marketplace& market) {
    QString page = "<!doctype html><meta charset=utf-8><title>Tilvana sandbox</title>"
                   "<body style='font:16px sans-serif;max-width:30em;margin:4em auto'><h1>Choose an account</h1>";
    for (const Account& account : market.accounts) {
        if (account.password.isEmpty())
            continue;
        const QString data = Json{{"accessToken", account.token()}}.dump().toPercentEncoding();
        page += "<p><a href=\"tilvana://auth/callback?data=" + data + "\">" + emailOf(account).toHtmlEscaped() + "</a>";
    }
    return {.body = page.toUtf8(), .contentType = "text/html; charset=utf-8"};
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

    server.route("GET /api/auth/google-login", [&market](const Request&) { return googleSignInPage(market); });

    for (const char* pattern :
        {"POST /api/notifications/register-device", "POST /api/notifications/unregister-device"}) {
        server.route(pattern, [&market](const Request& request) {
            market.signedIn(request);
            return Reply::ok();
        });
    }

    addMailedCodeRoutes(server, market);
    addRegistrationRoutes(server, market);
}

} // namespace sandbox
