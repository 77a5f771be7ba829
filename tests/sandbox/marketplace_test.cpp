#include "sandbox/marketplace.h"

#include "support/sandbox_test.h"
#include "toolkit/http.h"

#include <QImage>
#include <QProcess>

using enum Http::Method;
using sandbox::demoBuyer, sandbox::twoFactorBuyer;

namespace {

class Sandbox : public SandboxTest {
protected:
    Json call(Http::Method method, const QString& path, const Json& body = {}) {
        const auto response = await(Http::send({.method = method,
            .url = apiUrl + path,
            .headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + token.toUtf8()}},
            .body = body.isNull() ? QByteArray() : body.dump()}));
        return response.json().set("status", response.status);
    }

    Json login(const char* identifier, const char* password) {
        return call(Post, "/auth/login", {{"email", identifier}, {"password", password}});
    }

    sandbox::Marketplace market{server};
    QString apiUrl = server.url() + "/api";
    QString token = market.buyer().token();
};

} // namespace

TEST_F(Sandbox, SignsInByPasswordAndAcceptsOnlyItsOwnTokens) {
    EXPECT_EQ(login(demoBuyer.username, "wrong")["status"], 401);
    EXPECT_EQ(login("havelblick", "")["status"], 401);

    token = login(demoBuyer.email, demoBuyer.password)["accessToken"].textOr();
    ASSERT_EQ(token.count('.'), 2);
    const auto claims = QByteArray::fromBase64(token.section('.', 1, 1).toLatin1(), QByteArray::Base64UrlEncoding);
    EXPECT_EQ(Json::parse(claims)["username"], demoBuyer.username);
    EXPECT_EQ(call(Get, "/users/profile")["user"]["email"], demoBuyer.email);

    token.chop(1);
    EXPECT_EQ(call(Get, "/users/profile")["status"], 401);
}

TEST_F(Sandbox, GivesATwoFactorAccountItsTokenOnlyForTheCode) {
    const Json challenge = login(twoFactorBuyer.email, twoFactorBuyer.password);
    EXPECT_TRUE(challenge["requiresTwoFactor"].isTrue());
    EXPECT_FALSE(challenge.contains("accessToken"));

    const auto verify = [this](const char* username, const char* code) {
        return call(Post, "/auth/verify-2fa", {{"username", username}, {"twoFactorCode", code}});
    };
    EXPECT_EQ(verify(twoFactorBuyer.username, "00000000")["status"], 401);
    EXPECT_EQ(verify(demoBuyer.username, "")["status"], 401);
    EXPECT_TRUE(verify(twoFactorBuyer.username, twoFactorBuyer.twoFactorCode).contains("accessToken"));
}

TEST_F(Sandbox, RemembersFavouritesAndFollowedSellers) {
    for (const char* id : {"3", "5", "3", "999"})
        call(Post, QString("/products/%1/favorite").arg(id));
    EXPECT_EQ(call(Get, "/users/favorites")["favorites"].dump(), R"([{"product_id":5}])");

    for (const char* seller : {"havelblick", "gratalm", "gratalm"})
        call(Post, QString("/users/%1/follow").arg(seller));
    call(Delete, "/users/havelblick/follow");
    const Json users = call(Get, "/users/following")["users"];
    EXPECT_EQ(users.size(), 1);
    EXPECT_EQ(users.at(0)["username"], "gratalm");
}

TEST_F(Sandbox, OffersEveryCategoryWithKnownSellersAndPictures) {
    QSet<QString> categories;
    for (const Json& product : call(Get, "/products")["products"].items()) {
        categories << product["category"].textOr();
        EXPECT_TRUE(market.findAccount(product["username"].textOr()));
        const auto picture = await(Http::send({.url = product["image_url"].textOr()}));
        EXPECT_TRUE(QImage::fromData(picture.body).size() == QSize(420, 420));
    }
    EXPECT_EQ(categories.size(), 25);
}

TEST_F(Sandbox, TheProgramAcceptsEarlierTokensRefusesATakenPortAndEndsWhenAsked) {
    const QString path = QCoreApplication::applicationDirPath() + "/tilvana-sandbox";
    QProcess program;
    program.start(path, {"--port", "0"});
    ASSERT_TRUE(program.waitForReadyRead());
    const QString welcome = program.readAll();
    EXPECT_TRUE(welcome.contains(demoBuyer.password));
    apiUrl = QRegularExpression("http://\\S+").match(welcome).captured() + "/api";
    EXPECT_EQ(call(Get, "/addresses")["addresses"].size(), 2);

    QProcess second;
    second.start(path, {"--port", QString::number(QUrl(apiUrl).port())});
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(second.readAllStandardError().count('\n'), 1);

    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}
