#include "journeys/sign_in_journey.h"

#include "host/components/file_preferences.h"
#include "host/files.h"
#include "services/backend/device_storage.h"
#include "services/design/confirmation_sheet.h"
#include "support/full_disk.h"
#include "toolkit/clock.h"
#include "toolkit/http.h"

#include <QLineEdit>

using sandbox::demoBuyer, sandbox::groupMember, sandbox::twoFactorBuyer;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

constexpr char codeField[] = "• • • • • • • •";

QUrl linkWith(const QString& token) {
    return {"tilvana://auth-callback?data=" + Json{{"accessToken", token}, {"username", "forged"}}.dump().toBase64()};
}

} // namespace

TEST_F(SignInJourney, ARefusedSignInSaysWhyAndKeepsWhatWasTyped) {
    startAtForm();
    tap("Sign In");
    EXPECT_TRUE(sees("Please enter username and password"));
    signIn("demo", "wrong");
    EXPECT_TRUE(sees("Invalid username or password"));
    EXPECT_EQ(textOf("Password"), "wrong");

    server.script("POST /api/auth/login", {.reply = Reply::ok({{"accessToken", "without-user"}})});
    tap("Sign In");
    EXPECT_TRUE(sees("No user data received"));
    EXPECT_TRUE(isSignedOutWithoutToken());

    server.clearRequests();
    type("Password", demoBuyer.password);
    doubleTap("Sign In");
    EXPECT_THAT(server.requests("POST /api/auth/login"), SizeIs(1));
    EXPECT_EQ(home().session->businessName, "Tafelgrün Catering GmbH");
    EXPECT_THAT(home().session->paymentMethods, SizeIs(2));
}

TEST_F(SignInJourney, TheSecondStepTakesTheTwoFactorCodeOrAMailedOne) {
    startAtForm();
    signIn(twoFactorBuyer.username, twoFactorBuyer.password);
    type(codeField, "1111-1111");
    const auto isHidden = [this] {
        const auto* field = qobject_cast<QLineEdit*>(&find(codeField));
        return field && field->echoMode() != QLineEdit::Normal;
    };
    EXPECT_TRUE(isHidden());
    screenshot("second-step");
    tap("Show code");
    EXPECT_FALSE(isHidden());
    EXPECT_EQ(textOf(codeField), "11111111");
    tap("Verify");
    EXPECT_TRUE(sees("Invalid 2FA code"));
    EXPECT_TRUE(isSignedOutWithoutToken());
    type(codeField, twoFactorBuyer.twoFactorCode);
    press(Qt::Key_Return);
    EXPECT_EQ(signedInUser(), "secure");
    EXPECT_FALSE(sees("Two-Factor Authentication"));

    signOut();
    EXPECT_THAT(platform.secureStore.values, IsEmpty());
    tap("Profile", 0);
    signIn(twoFactorBuyer.email, twoFactorBuyer.password);
    tap("Email · Verification Code");
    type(codeField, mailedCode());
    screenshot("second-step-email");
    tap("Verify");
    EXPECT_EQ(home().session->userName, "Jonas Albrecht");
    EXPECT_EQ(home().session->userEmail, twoFactorBuyer.email);
}

TEST_F(SignInJourney, ASecondStepThatIsClosedDuringItsWaitLeavesNoToken) {
    startAtForm();
    signIn(twoFactorBuyer.username, twoFactorBuyer.password);
    type(codeField, twoFactorBuyer.twoFactorCode);
    server.script("POST /api/auth/verify-2fa", {.delivery = Delivery::Held});
    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    release();
    EXPECT_TRUE(isSignedOutWithoutToken());
}

TEST_F(SignInJourney, OnlyARejectedTokenEndsTheStoredSignIn) {
    storeSignIn(market.buyer().token());
    for (const sandbox::Script& outage :
        {sandbox::Script{.delivery = Delivery::Dropped}, {.reply = Reply::refusal(503, "Down")}}) {
        server.script("GET /api/users/profile", outage);
        start();
        EXPECT_TRUE(isSignedOutWithoutToken());
        EXPECT_TRUE(sees("uto-login"));
    }
    start();
    EXPECT_EQ(signedInUser(), "demo");

    server.script("GET /api/users/profile", {.reply = Reply::refusal(401, "Expired")});
    start();
    EXPECT_TRUE(sees("Session expired"));
    EXPECT_TRUE(isSignedOutWithoutToken());
    EXPECT_THAT(platform.secureStore.values, IsEmpty());
}

TEST_F(SignInJourney, ATokenThatTheBackendRefusesAtOnceEndsTheSession) {
    startAtForm();
    server.script("GET /api/users/profile", {.reply = Reply::refusal(401, "Expired")});
    signIn(demoBuyer.username, demoBuyer.password);
    EXPECT_TRUE(sees("Session expired"));
    EXPECT_TRUE(isSignedOutWithoutToken());
    EXPECT_FALSE(platform.secureStore.values.values().contains(market.buyer().token()));

    server.script("GET /api/users/profile", {.reply = Reply::refusal(500, "Down")});
    tap("Profile", 0);
    signIn(demoBuyer.username, demoBuyer.password);
    EXPECT_EQ(signedInUser(), "demo");
}

TEST_F(SignInJourney, TheStoredTokenIsUsedOnlyAfterTheBiometricPrompt) {
    storeSignIn(market.buyer().token());
    DeviceStorage::setBool("biometric_enabled", true);
    for (const bool isAvailable : {false, true}) {
        platform.biometrics.available = isAvailable;
        platform.biometrics.accepts = !isAvailable;
        start();
        EXPECT_TRUE(isSignedOutWithoutToken());
    }
    EXPECT_THAT(server.requests("GET /api/users/profile"), IsEmpty());

    platform.biometrics.accepts = true;
    start();
    EXPECT_EQ(signedInUser(), "demo");
}

TEST_F(SignInJourney, ADamagedStoredValueSignsNobodyInAutomatically) {
    const QString suffix = '_' + DeviceStorage::getDeviceId();
    const auto holding = [this, suffix](const QString& key, Preferences::Value value) {
        return [=, this] { platform.preferences.set(key + suffix, value); };
    };
    const auto tokenHolding = [this, holding](const QString& key, Preferences::Value value) {
        return [=, this] {
            platform.secureStore.values.clear();
            holding(key, value)();
        };
    };
    const std::pair<const char*, std::function<void()>> damages[]{
        {"biometric flag", holding("biometric_enabled", QString("true"))},
        {"automatic sign-in flag", holding("auto_login_enabled", QString("true"))},
        {"Google flag", holding("is_google_login", QString("yes"))},
        {"Apple flag", holding("is_apple_login", qint64{1})},
        {"user name", holding("stored_username", true)},
        {"token", tokenHolding("access_token", false)},
        {"second token", tokenHolding("auth_token", false)},
        {"keyring", [this] { platform.secureStore.hasKeyring = false; }},
    };
    const auto storeDamaged = [&](const std::function<void()>& damage) {
        platform.preferences.values.clear();
        platform.secureStore.values.clear();
        platform.secureStore.hasKeyring = true;
        storeSignIn(market.buyer().token());
        await(DeviceStorage::setString("stored_username", demoBuyer.username));
        DeviceStorage::setBool("biometric_enabled", true);
        damage();
        platform.biometrics.prompts.clear();
        server.clearRequests();
    };
    const auto everythingStored = [this] {
        return std::pair{platform.preferences.values, platform.secureStore.values};
    };
    const auto sentAToken = [this] {
        const auto requests = server.requests();
        return std::ranges::any_of(requests,
            [](const sandbox::Request& request) { return request.headers.contains("authorization"); });
    };

    platform.biometrics.available = true;
    for (const auto& [damaged, damage] : damages) {
        storeDamaged(damage);
        const auto stored = everythingStored();
        start();
        EXPECT_TRUE(isSignedOutWithoutToken()) << damaged;
        EXPECT_FALSE(sentAToken()) << damaged;
        EXPECT_THAT(platform.biometrics.prompts, IsEmpty()) << damaged;
        EXPECT_TRUE(sees("Auto-login failed")) << damaged;
        EXPECT_TRUE(everythingStored() == stored) << damaged << ": the failure removes and replaces nothing";
        tap("Profile", 0);
        EXPECT_TRUE(sees("Welcome to Tilvana")) << damaged;
    }

    storeDamaged([] {});
    start();
    EXPECT_EQ(signedInUser(), "demo");
    EXPECT_THAT(platform.biometrics.prompts, SizeIs(1));

    platform.preferences.values.clear();
    platform.secureStore.values.clear();
    start();
    EXPECT_FALSE(sees("Auto-login failed")) << "Nothing stored is no damage";
}

TEST_F(SignInJourney, WithoutAKeyringASignInLastsForOneRunAndNeverRevivesTheOneBefore) {
    storeSignIn(market.account("secure").token());
    platform.secureStore.hasKeyring = false;
    startAtForm();
    signIn(demoBuyer.username, demoBuyer.password);
    EXPECT_EQ(signedInUser(), "demo");

    platform.secureStore.hasKeyring = true;
    startAtForm();
    EXPECT_TRUE(isSignedOutWithoutToken());

    platform.secureStore.hasKeyring = false;
    signIn(demoBuyer.username, demoBuyer.password);
    signOut();
    EXPECT_TRUE(isSignedOutWithoutToken());
}

TEST_F(SignInJourney, OnReadOnlyPreferencesASignInNeverRevivesTheOneBefore) {
    storeSignIn(market.account("secure").token());
    await(DeviceStorage::setString("username", twoFactorBuyer.username));
    platform.preferences.failsToWrite = true;
    server.script("GET /api/users/profile", {.delivery = Delivery::Dropped});
    startAtForm();
    ASSERT_TRUE(isSignedOutWithoutToken()) << "The stored sign-in stays for a start that reaches the backend";
    signIn(demoBuyer.username, demoBuyer.password);
    EXPECT_EQ(signedInUser(), "demo");
    EXPECT_TRUE(sees("will not be remembered on this computer"));
    tap("Messages", 0);
    const auto asked = server.requests("GET /api/messages/conversations");
    ASSERT_THAT(asked, Not(IsEmpty()));
    EXPECT_EQ(asked.front().headers["x-username"], demoBuyer.username) << "Not the name that could not be replaced";

    start();
    EXPECT_TRUE(isSignedOutWithoutToken());
}

TEST_F(SignInJourney, AStoredTokenReadAfterASignInAndSignOutByHandSignsNobodyIn) {
    storeSignIn(market.buyer().token());
    platform.secureStore.holdsReadsOf = "access_token";
    startAtForm();
    signIn(demoBuyer.username, demoBuyer.password);
    EXPECT_EQ(signedInUser(), "demo");
    signOut();
    const auto asked = server.requests("GET /api/users/profile").size();

    platform.secureStore.releaseReads();
    settle();
    EXPECT_TRUE(isSignedOutWithoutToken());
    EXPECT_THAT(server.requests("GET /api/users/profile"), SizeIs(asked));
}

TEST_F(SignInJourney, SigningOutDismissesTheSheetsAndDropsLateReplies) {
    startSignedIn();
    auto question = askConfirmation([] { return Confirmation{.title = "Pay now", .confirmLabel = "Pay"}; },
        {.isDismissible = false});
    server.script("GET /api/stripe/payment-methods", {.delivery = Delivery::Held});
    spawn(home().sessionFlow->loadRealData());
    signOut();
    release();
    EXPECT_FALSE(await(std::move(question)));
    EXPECT_THAT(home().session->paymentMethods, IsEmpty());
    EXPECT_FALSE(sees("Error loading user data"));
}

TEST_F(SignInJourney, ThePushTokenFollowsTheSession) {
    platform.messaging.token = "first";
    startSignedIn();
    platform.messaging.tokenRefreshes.send(*(platform.messaging.token = "second"));
    settle();
    signOut();
    platform.messaging.tokenRefreshes.send("third");
    settle();

    QStringList steps;
    for (const sandbox::Request& request : server.requests("POST /api/notifications/*"))
        steps << request.path.section('/', -1) + ' ' + request.json["token"].textOr();
    EXPECT_EQ(steps, (QStringList{"register-device first", "register-device second", "unregister-device second"}));
}

TEST_F(SignInJourney, GoogleSignInGoesThroughTheBrowserAndBack) {
    startAtForm();
    doubleTap("Continue with Google");
    ASSERT_EQ(platform.urlOpener.opened.size(), 1);
    const QString page = await(Http::send({.url = platform.urlOpener.opened.value(0)})).text();
    platform.links.laterLinks.send(QUrl{page.section('"', 1, 1)});
    settle();
    EXPECT_EQ(signedInUser(), "demo");
    start();
    EXPECT_TRUE(home().session->isGoogleConnected);
}

TEST_F(SignInJourney, ALinkIsCheckedAndReplacesAUserOnlyWithConsent) {
    market.buyer().followedUsernames = {"secure"};
    platform.links.initial = linkWith(market.account("secure").token());
    startSignedIn();
    EXPECT_TRUE(sees(twoFactorBuyer.email));
    screenshot("switch-account");
    tap("Cancel");
    const auto stored = platform.secureStore.values;
    for (const QUrl& link : {linkWith("forged"), QUrl{"tilvana://auth/callback?data=%7B"}}) {
        platform.links.laterLinks.send(link);
        settle();
    }
    EXPECT_EQ(signedInUser(), "demo");
    EXPECT_EQ(ApiService::getToken(), market.buyer().token());
    EXPECT_EQ(platform.secureStore.values, stored);

    platform.links.laterLinks.send(*platform.links.initial);
    settle();
    EXPECT_TRUE(sees("Sign in from a link?")) << "Only a sign-in started here may bring a link";
    tap("Log Out");
    EXPECT_EQ(signedInUser(), "secure");
    EXPECT_THAT(home().session->paymentMethods, IsEmpty());
    EXPECT_THAT(home().followedSellers->followedUsers(), IsEmpty());
}

TEST_F(SignInJourney, ALinkThatNoSignInHereAwaitsSignsInOnlyWhenTheUserSaysYes) {
    start();
    const QString token = market.account("secure").token();
    const QString json = QUrl::toPercentEncoding(Json{{"accessToken", token}}.dump());
    const QUrl forms[] = {
        linkWith(token),
        QUrl{"tilvana://auth/callback?data=" + json},
        QUrl{"tilvana://auth/callback?token=" + token},
    };
    for (const QUrl& link : forms) {
        SCOPED_TRACE(link.toString().left(30).toStdString());
        platform.links.laterLinks.send(link);
        settle();
        EXPECT_TRUE(sees("Sign in from a link?"));
        EXPECT_TRUE(sees(twoFactorBuyer.email)) << "It names the account";
        if (link == forms[0])
            screenshot("sign-in-from-link");
        tap("Cancel");
        EXPECT_TRUE(isSignedOutWithoutToken());
    }
    EXPECT_THAT(platform.secureStore.values, IsEmpty());
    for (const sandbox::Request& request : server.requests())
        EXPECT_TRUE(request.path == "/api/users/profile" || request.headers["authorization"] != "Bearer " + token)
            << "Only whose token it is was asked: " << request.path;

    platform.links.laterLinks.send(forms[2]);
    settle();
    tap("Sign In");
    EXPECT_EQ(signedInUser(), "secure");
}

TEST_F(SignInJourney, AGoogleSignInStartedHereTakesTheFirstLinkThatComesBackInTime) {
    startAtForm();
    tap("Continue with Google");
    const QString page = await(Http::send({.url = platform.urlOpener.opened.value(0)})).text();
    const QUrl googleLink{page.section('"', 1, 1)};
    advance(6min);
    platform.links.laterLinks.send(googleLink);
    settle();
    EXPECT_TRUE(sees("Sign in from a link?")) << "It came back too late";
    tap("Cancel");
    EXPECT_TRUE(isSignedOutWithoutToken());

    tap("Continue with Google");
    platform.links.laterLinks.send(googleLink);
    settle();
    EXPECT_EQ(signedInUser(), "demo");
    platform.links.laterLinks.send(linkWith(market.account("secure").token()));
    settle();
    EXPECT_TRUE(sees("Sign in from a link?")) << "The sign-in took its one link";
    tap("Cancel");
    EXPECT_EQ(signedInUser(), "demo");

    advance(2s); // The browser has had its time to start.
    tap("Account");
    tap("Google Account");
    ASSERT_EQ(platform.urlOpener.opened.size(), 3) << "Another Google sign-in is under way";
    signOut();
    platform.links.laterLinks.send(googleLink);
    settle();
    EXPECT_TRUE(sees("Sign in from a link?")) << "Signing out ends the wait";
}

TEST_F(SignInJourney, ASessionThatTheBackendRefusesEndsTheWaitForAGoogleLinkAsASignOutDoes) {
    startAtForm();
    tap("Continue with Google");
    const QString page = await(Http::send({.url = platform.urlOpener.opened.value(0)})).text();
    platform.links.laterLinks.send(QUrl{page.section('"', 1, 1)});
    settle();
    ASSERT_EQ(signedInUser(), "demo");
    advance(2s); // The browser has had its time to start.
    tap("Account");
    tap("Google Account");
    ASSERT_EQ(platform.urlOpener.opened.size(), 2) << "A second Google sign-in is under way";
    server.script("GET /api/users/profile", {.reply = Reply::refusal(401, "Expired")});
    spawn(home().sessionFlow->loadRealData());
    settle();
    ASSERT_TRUE(sees("Session expired"));
    ASSERT_TRUE(isSignedOutWithoutToken());

    platform.links.laterLinks.send(linkWith(market.account("secure").token()));
    settle();
    EXPECT_TRUE(sees("Sign in from a link?")) << "The sign-in that awaited a link ended with its session";
    tap("Cancel");
    EXPECT_TRUE(isSignedOutWithoutToken());
}

TEST_F(SignInJourney, ASessionRefusedAtStartLeavesNothingOfItsAccountToTheNext) {
    storeSignIn(market.buyer().token());
    await(DeviceStorage::setString("username", demoBuyer.username));
    for (const char* key : {"cached_conversations", "quibo_chat_history"})
        platform.preferences.values[key] = QString{R"([{"role":"user","content":"demo's own"}])"};
    platform.preferences.values["conversations_cache_time"] = QString::number(Clock::now().toMSecsSinceEpoch());
    server.script("GET /api/users/profile", {.reply = Reply::refusal(401, "Expired")});
    startAtForm();
    EXPECT_TRUE(sees("Session expired"));
    for (const char* key : {"cached_conversations", "conversations_cache_time", "quibo_chat_history"})
        EXPECT_FALSE(platform.preferences.values.contains(key)) << key;

    signIn(groupMember.username, groupMember.password);
    ASSERT_EQ(signedInUser(), "member");
    tap("Messages", 0);
    const auto asked = server.requests("GET /api/messages/conversations");
    ASSERT_THAT(asked, Not(IsEmpty()));
    for (const sandbox::Request& request : asked)
        EXPECT_EQ(request.headers["x-username"], groupMember.username);
    EXPECT_FALSE(sees("demo's own"));
}

TEST_F(SignInJourney, WhatThePreferencesKeepOfAnAccountNeverReachesTheNextOne) {
    struct Case {
        const char* end;
        std::function<void()> endFirstAccount;
        bool isRemembered = true;
        bool canChangePreferences = true;
    };
    const Case cases[] = {
        {"a sign-in that was not remembered, in an earlier run", [this] { startAtForm(); }, false},
        {"an automatic sign-in that did not reach the backend",
            [this] {
                server.script("GET /api/users/profile", {.delivery = Delivery::Dropped});
                startAtForm();
                ASSERT_TRUE(isSignedOutWithoutToken());
            }},
        {"a token refused at start, on preferences that cannot be changed",
            [this] {
                server.script("GET /api/users/profile", {.reply = Reply::refusal(401, "Expired")});
                startAtForm();
                ASSERT_TRUE(sees("Session expired"));
            },
            true, false},
        {"a sign-out, on preferences that cannot be changed",
            [this] {
                start();
                ASSERT_EQ(signedInUser(), "demo");
                signOut();
                advance(4s); // The banner covers the top of the window.
                tap("Profile", 0);
            },
            true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.end);
        platform.preferences.values.clear();
        platform.secureStore.values.clear();
        if (each.isRemembered)
            storeSignIn(market.buyer().token());
        await(DeviceStorage::setString("username", demoBuyer.username));
        await(DeviceStorage::setString("stored_username", demoBuyer.username));
        platform.preferences.values["quibo_chat_history"] =
            QString{R"([{"role":"user","content":"demo's own question","timestamp":"2026-12-30T08:00:00.000"}])"};
        platform.preferences.values["cached_conversations"] = QStringList{
            R"({"conversation_id":"elsewhere","conversation_type":"direct","other_user_username":"elsewhere",)"
            R"("other_user_name":"Demo's Own Dairy","last_message":"demo's own message"})"};
        platform.preferences.values["conversations_cache_time"] = Clock::now().toMSecsSinceEpoch();
        platform.preferences.failsToWrite = !each.canChangePreferences; // As on a full disk.
        each.endFirstAccount();
        server.clearRequests();

        signIn(groupMember.username, groupMember.password);
        ASSERT_EQ(signedInUser(), "member");
        advance(4s);
        tap("Messages", 0);
        tap("@quibo");
        EXPECT_FALSE(sees("demo's own question"));
        type("Message Quibo", "Hello");
        tap("Send Message");
        for (const sandbox::Request& request : server.requests("POST /api/chat/quibo"))
            EXPECT_FALSE(request.body.contains("demo's own")) << "Nor is it sent under the next account's token";
        tap("Back");

        server.script("GET /api/messages/conversations", {.delivery = Delivery::Dropped});
        spawn(home().conversations->loadConversations());
        settle();
        EXPECT_FALSE(sees("Demo's Own Dairy")) << "A failed load shows no list of the account before";
        for (const sandbox::Request& request : server.requests("GET /api/messages/conversations"))
            EXPECT_EQ(request.headers["x-username"], groupMember.username);

        platform.preferences.failsToWrite = false; // The disk has room again.
        signOut();
    }
}

TEST_F(SignInJourney, TheTokensThatTheKeyringKeptOfTheAccountBeforeAreNeverSentForTheNextOne) {
    struct Case {
        const char* reader;
        std::function<void()> use;
    };
    const Case cases[] = {
        {"the assistant",
            [this] {
                tap("@quibo");
                type("Message Quibo", "Hello");
                tap("Send Message");
                tap("Back");
            }},
        {"the list of blocked users",
            [this] {
                tap("Message Options");
                tap("Blocked Users");
                press(Qt::Key_Escape);
            }},
        {"the user search",
            [this] {
                tap("Message Options");
                tap("Find Users");
                type("Search users...", "Jon");
                advance(300ms);
                press(Qt::Key_Escape);
            }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reader);
        platform.secureStore.values.clear();
        const QString before = market.buyer().token();
        storeSignIn(before);
        await(DeviceStorage::setString("auth_token", before));
        server.script("GET /api/users/profile", {.delivery = Delivery::Dropped});
        startAtForm();
        ASSERT_TRUE(isSignedOutWithoutToken()) << "The stored sign-in stays for a start that reaches the backend";
        platform.secureStore.hasKeyring = false; // It goes away, and comes back once the next sign-in is in.
        signIn(groupMember.username, groupMember.password);
        ASSERT_TRUE(sees("will not be remembered on this computer"));
        platform.secureStore.hasKeyring = true;
        advance(4s);
        server.clearRequests();

        tap("Messages", 0);
        each.use();
        EXPECT_THAT(server.requests(), Not(IsEmpty()));
        for (const sandbox::Request& request : server.requests())
            EXPECT_FALSE(request.headers["authorization"].endsWith(before)) << request.path;
        signOut();
    }
}

TEST_F(SignInJourney, ASignOutThatCannotReachTheKeyringSaysSoAndTheNextStartThatCanEndsIt) {
    const std::function<void()> awayWays[] = {
        [this] { platform.secureStore.hasKeyring = false; },
        [this] { platform.secureStore.isLocked = true; },
    };
    for (const auto& goAway : awayWays) {
        startSignedIn();
        const QString token = market.buyer().token();
        ASSERT_TRUE(platform.secureStore.values.values().contains(token));
        goAway();
        signOut();
        platform.secureStore.answerPrompt(false); // A locked keyring's prompt is dismissed.
        settle();
        EXPECT_TRUE(sees("could not be removed"));
        screenshot("stored-sign-in-not-removed");
        EXPECT_TRUE(isSignedOutWithoutToken());

        platform.secureStore.hasKeyring = false;
        start();
        EXPECT_TRUE(platform.secureStore.values.values().contains(token)) << "Nothing can remove it yet";
        platform.secureStore.hasKeyring = true;
        platform.secureStore.isLocked = false;
        const auto sent = server.requests().size();
        start();
        EXPECT_THAT(platform.secureStore.values, IsEmpty());
        EXPECT_TRUE(isSignedOutWithoutToken());
        const auto requests = server.requests();
        for (auto request = requests.begin() + qsizetype(sent); request != requests.end(); ++request)
            EXPECT_NE(request->headers["authorization"], "Bearer " + token) << request->path;
        EXPECT_FALSE(platform.preferences.values.contains("secrets_to_remove"));
    }
}

TEST_F(SignInJourney, ALinkSignInInPlaceOfAnAccountWhoseSignInTheKeyringCannotRemoveSaysSo) {
    startSignedIn();
    platform.secureStore.hasKeyring = false;
    platform.links.laterLinks.send(linkWith(market.account("secure").token()));
    settle();
    tap("Log Out");
    EXPECT_EQ(signedInUser(), "secure");
    EXPECT_TRUE(sees("could not be removed")) << "Said beside the sign-in, not hidden by it";
    EXPECT_TRUE(sees("will not be remembered on this computer"));
}

TEST_F(SignInJourney, ASignInThatThisComputerCannotKeepSaysItWillNotBeRemembered) {
    struct Case {
        const char* store;
        std::function<void()> fault;
        std::function<void()> afterSignIn = [] {};
        bool isRemembered = false;
    };
    const Case cases[] = {
        {"no keyring", [this] { platform.secureStore.hasKeyring = false; }},
        {"read-only preferences", [this] { platform.preferences.failsToWrite = true; }},
        {"a locked keyring whose prompt is not answered", [this] { platform.secureStore.isLocked = true; },
            [this] {
                advance(31s);
                platform.secureStore.answerPrompt(true); // Too late to be told, so too late to keep it.
                settle();
            }},
        {"a locked keyring unlocked at its prompt", [this] { platform.secureStore.isLocked = true; },
            [this] {
                advance(3s);
                platform.secureStore.answerPrompt(true);
                settle();
            },
            true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.store);
        platform.secureStore.values.clear();
        platform.preferences.values.clear();
        startAtForm();
        each.fault();
        signIn(demoBuyer.username, demoBuyer.password);
        each.afterSignIn();
        EXPECT_EQ(signedInUser(), "demo");
        EXPECT_TRUE(sees("Signed in successfully!"));
        EXPECT_EQ(sees("will not be remembered on this computer"), !each.isRemembered);
        if (!each.isRemembered && each.store == cases[0].store)
            screenshot("sign-in-not-remembered");

        platform.secureStore.hasKeyring = true;
        platform.secureStore.isLocked = false;
        platform.preferences.failsToWrite = false;
        start();
        EXPECT_EQ(signedInUser(), each.isRemembered ? "demo" : "");
    }
}

TEST_F(SignInJourney, ASignInOnAFullDiskIsToldItWillNotBeRememberedAndEverySettingStays) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.cbor");
    platform.registry.add<Preferences>(std::make_shared<FilePreferences>(path));
    component<Preferences>().set("theme_mode", QString{"dark"});
    component<Preferences>().set("dockEnabled", true);
    const QByteArray before = readFile(path);
    {
        const FullDisk full;
        startAtForm();
        signIn(demoBuyer.username, demoBuyer.password);
        EXPECT_EQ(signedInUser(), "demo");
        EXPECT_TRUE(sees("Signed in successfully!"));
        EXPECT_TRUE(sees("will not be remembered on this computer"));
        advance(4s);

        // A setting kept on this computer holds for the run, and the buyer hears that the next one will not have it.
        tap("Account");
        tap("Settings");
        tap("Distance Unit");
        tap("kilometers");
        EXPECT_EQ(home().display->distanceUnit, "km");
        EXPECT_TRUE(sees("This setting will not be remembered on this computer."));
    }
    screenshot("setting-not-remembered"); // Taken once the disk has room.
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(QDir{folder.path()}.entryList(QDir::Files | QDir::Hidden), QStringList{"preferences.cbor"});

    start();
    EXPECT_EQ(signedInUser(), "");
    EXPECT_TRUE(home().display->resolvesToDark());
}

TEST_F(SignInJourney, ALinkSignInThatIsToldItWillNotBeRememberedLeavesNoneOfItsTokensInTheKeyring) {
    start();
    platform.secureStore.isLocked = true;
    const QString token = market.account("secure").token();
    platform.links.laterLinks.send(QUrl{"tilvana://auth/callback?token=" + token + "&refresh_token=refresh-of-secure"});
    settle();
    tap("Sign In");
    advance(31s);
    ASSERT_TRUE(sees("will not be remembered on this computer"));
    platform.secureStore.answerPrompt(true); // Too late to be told, so too late to keep it.
    settle();
    EXPECT_EQ(signedInUser(), "secure");
    for (const QString& kept : platform.secureStore.values)
        EXPECT_TRUE(kept != token && kept != "refresh-of-secure") << kept.left(20).toStdString();
}
