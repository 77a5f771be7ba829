#include "services/backend/api_test.h"
#include "services/backend/device_storage.h"

using namespace ApiService;
using ApiSession = ApiTest;

TEST_F(ApiSession, OnlyAnAcceptedSignInReplacesTheToken) {
    const auto tokenAfter = [this](Task<Json> signIn, int status, const Json& reply) {
        saveToken("held");
        outcome(std::move(signIn), Reply::json(Json{{"accessToken", "new"}}.merged(reply), status));
        return getToken();
    };
    const Json accepted{{"success", true}};
    EXPECT_EQ(tokenAfter(login("ann", "pw"), 200, accepted), "new");
    EXPECT_EQ(tokenAfter(verify2FA("ann", "1"), 200, accepted), "new");
    EXPECT_EQ(tokenAfter(verifyLoginEmailCode("ann", "1"), 200, accepted), "new");
    EXPECT_EQ(tokenAfter(verifyEmail("1", "a@b"), 201, accepted), "new");

    EXPECT_EQ(tokenAfter(login("ann", "pw"), 401, accepted), "held");
    EXPECT_EQ(tokenAfter(login("ann", "pw"), 200, {{"success", false}}), "held");
    EXPECT_EQ(tokenAfter(login("ann", "pw"), 200, {{"success", true}, {"accessToken", nullptr}}), "held");
    EXPECT_EQ(tokenAfter(verifyLoginEmailCode("ann", "1"), 401, accepted), "held");

    const QString malformed = "Exception: The reply has an unexpected form";
    EXPECT_EQ(outcome(login("ann", "pw"), answer(200, R"({"success":"true"})")), malformed);
    EXPECT_EQ(outcome(login("ann", "pw"), Reply::ok({{"accessToken", 5}})), malformed);
    EXPECT_EQ(outcome(verifyLoginEmailCode("ann", "1"), answer(200)), "Exception: Invalid login code");
}

TEST_F(ApiSession, AChallengeCarriesNeitherTokenNorCode) {
    const Json reply{{"requiresTwoFactor", true}, {"username", "ann"}, {"accessToken", "early"}, {"twofa", "1234"}};
    EXPECT_EQ(outcome(login("A@b", "pw"), Reply::ok(reply)),
        R"({"success":true,"requiresTwoFactor":true,"username":"ann",)"
        R"("user":{"email":"A@b","username":"ann","has_2fa_enabled":true}})");
    EXPECT_EQ(getToken(), "held");
}

TEST_F(ApiSession, AReplyForAnEarlierSessionIsDiscarded) {
    const auto outcomesAround = [this](const Callback& change) {
        saveTokenForLogin("held");
        server.script("GET /api/orders", {answer(200), Delivery::Held});
        server.script("GET /api/users/profile", {answer(401), Delivery::Held});
        auto orders = getUserOrders();
        auto profile = getUserProfile();
        settle();
        change();
        release();
        return QStringList{outcome(std::move(orders)), outcome(std::move(profile))};
    };
    const QStringList discarded{"Exception: Session changed - please retry", "null"};
    EXPECT_EQ(outcomesAround([] { setAccessToken("other"); }), discarded);
    EXPECT_EQ(outcomesAround(clearToken), discarded);
    EXPECT_EQ(outcomesAround([] { saveToken("stored"); }), QStringList({"{}", "Exception: Error loading profile"}));
}

TEST_F(ApiSession, OnlyASuccessfulDeletionEndsIt) {
    EXPECT_EQ(outcome(deleteAccount("pw"), Reply::refusal(401, "M")),
        R"({"success":false,"message":"M","error":null})");
    EXPECT_EQ(getToken(), "held");
    EXPECT_EQ(outcome(deleteAccount("pw"), answer(200)),
        R"({"success":true,"message":"Account deleted successfully"})");
    EXPECT_EQ(getToken(), std::nullopt);
}

TEST_F(ApiSession, TheStoredTokenIsTakenUpWhenNoneIsHeld) {
    clearToken();
    EXPECT_FALSE(await(isLoggedInAsync()));
    await(DeviceStorage::setString("auth_token", "stored"));
    platform.secureStore.hasKeyring = false;
    EXPECT_FALSE(await(isLoggedInAsync()));
    platform.secureStore.hasKeyring = true;
    EXPECT_TRUE(await(isLoggedInAsync()));
    EXPECT_EQ(getToken(), "stored");
}

TEST_F(ApiSession, ASlowKeyringDoesNotUndoASignInOrSignOut) {
    struct SlowStore : FakeSecureStore {
        Completer<OptionalText> pending;
        Task<OptionalText> read(QString) override { return pending.task(); }
    };
    const auto tokenAfter = [this](const Callback& change) {
        const SlowStore& store = platform.add<SlowStore>();
        auto check = isLoggedInAsync();
        change();
        store.pending.complete("stale");
        await(std::move(check));
        return getToken();
    };
    clearToken();
    EXPECT_EQ(tokenAfter(clearToken), std::nullopt);
    EXPECT_EQ(tokenAfter([] { saveTokenForLogin("fresh"); }), "fresh");
}

TEST_F(ApiSession, TheUsernameIsReadFromTheTokensPayload) {
    const auto jwt = [](const QByteArray& payload) {
        return "h." + QString(payload.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)) + ".s";
    };
    const std::vector<std::pair<QString, OptionalText>> cases{
        {jwt(R"({"username":"jörg>>>???"})"), "jörg>>>???"},
        {jwt(R"({"username":42})"), "42"},
        {jwt(R"({"username":null})"), std::nullopt},
        {jwt(R"({"username":"ann"})").chopped(2), std::nullopt},
        {jwt(R"({"username":"ann"})").insert(4, '!'), std::nullopt},
        {jwt("not json"), std::nullopt},
    };
    for (const auto& [token, username] : cases) {
        saveToken(token);
        EXPECT_EQ(currentUsername(), username) << token;
    }
}

TEST_F(ApiSession, NoSecretOrUserDataReachesTheConsole) {
    static QString console;
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { console += line; });
    outcome(login("secret", "secret"), Reply::ok({{"accessToken", "secret"}}));
    outcome(followUser("secret"), Reply::refusal(400, "secret"));
    outcome(saveCard({"secret", "secret", "secret"}), answer(500, "secret"));
    await(DeviceStorage::setString("stored_password", "secret"));
    qInstallMessageHandler(previous);

    EXPECT_TRUE(console.contains("/auth/login: 200")) << console;
    EXPECT_FALSE(console.contains("secret")) << console;
}
