#include "journeys/sign_in_journey.h"

using testing::IsEmpty;
using testing::SizeIs;

class RegistrationJourney : public SignInJourney {
protected:
    void fill(std::initializer_list<std::pair<const char*, const char*>> entries) {
        for (const auto& [field, text] : entries)
            type(field, text);
    }

    void enterPersonAndCredentials(const char* username, const char* email) {
        tap("Create Account");
        fill({{"First Name", "Mara"}, {"Last Name", "Voss"}});
        screenshot("register-1");
        tap("Continue");
        fill({{"Username", username}, {"Email Address", email}, {"Password", "pears4all"},
            {"Confirm Password", "pears4all"}});
    }

    void enterContactAndBusiness() {
        fill({{"e.g. +49 1512345678", "0151 2345678"}, {"Street", "Lindenweg"}, {"No.", "3"}, {"ZIP Code", "04109"},
            {"City", "Leipzig"}});
        screenshot("register-3");
        tap("Continue");
        type("DE123456789 or 12/345/67890", "DE123456789");
    }

    bool isStoredInPlainText(const QString& secret) const {
        return std::ranges::any_of(platform.preferences.values, [&](const Preferences::Value& value) {
            return std::holds_alternative<QString>(value) && std::get<QString>(value).contains(secret);
        });
    }
};

TEST_F(RegistrationJourney, ANewBuyerRegistersSignsInStaysSignedInAndLeavesNothingBehind) {
    startAtForm();
    screenshot("sign-in-form");
    enterPersonAndCredentials("Mara.V", "mara@example.org");
    advance(1s);
    EXPECT_TRUE(sees("Username is available"));
    screenshot("register-2");
    tap("Continue");
    enterContactAndBusiness();
    screenshot("register-4");
    doubleTap("Create Account");
    const auto registrations = server.requests("POST /api/auth/register");
    ASSERT_THAT(registrations, SizeIs(1));
    EXPECT_EQ(registrations[0].json["phone"], "+491512345678");
    EXPECT_EQ(registrations[0].json["address"], "Lindenweg 3, 04109 Leipzig, Germany");

    tap("Resend Code");
    type("• • • • • • • •", mailedCode());
    screenshot("verify-email");
    tap("Verify");
    EXPECT_TRUE(sees("You can now sign in"));
    EXPECT_TRUE(isSignedOutWithoutToken());

    signIn("mara@example.org", "pears4all");
    EXPECT_EQ(signedInUser(), "mara.v");
    EXPECT_EQ(home().sessionFlow->passwordController.text(), "");
    const QString token = market.account("mara.v").token();
    EXPECT_EQ(platform.secureStore.values.values(), (QStringList{token, token}));
    EXPECT_FALSE(isStoredInPlainText(token) || isStoredInPlainText("pears4all"));

    start();
    EXPECT_EQ(signedInUser(), "mara.v");
    platform.preferences.set("dismissed_order_ids_mara.v", QStringList{"7"});
    platform.preferences.set("cached_conversations", QString{"[]"});
    signOut();
    EXPECT_TRUE(isSignedOutWithoutToken());
    EXPECT_THAT(platform.secureStore.values, IsEmpty());
    EXPECT_THAT(platform.preferences.keys().filter(QRegularExpression{"test-device|dismissed|conversations"}),
        IsEmpty());
}

TEST_F(RegistrationJourney, ATakenNameOrAddressIsRefusedAndWhatWasTypedStays) {
    startAtForm();
    enterPersonAndCredentials("demo", sandbox::demoBuyer.email);
    tap("Continue");
    EXPECT_TRUE(sees("This username already exists"));
    EXPECT_TRUE(sees("Step 2 of 4"));

    server.script("GET /api/auth/check-username/*", {.delivery = Delivery::Held});
    type("Username", "secure");
    advance(1s);
    type("Username", "mara");
    advance(1s);
    release();
    EXPECT_TRUE(sees("Username is available")) << "The late answer was about another name";

    tap("Continue");
    enterContactAndBusiness();
    tap("Create Account");
    EXPECT_TRUE(sees("This email address is already registered"));
    tap("Back");
    EXPECT_EQ(textOf("City"), "Leipzig");
}

TEST_F(RegistrationJourney, AForgottenPasswordIsResetWithTheMailedCode) {
    startAtForm();
    tap("Forgot Password?");
    type("Email Address", sandbox::demoBuyer.email);
    screenshot("forgot-password");
    tap("Send Reset Link");
    const QString code = mailedCode();
    fill({{"New Password", "plums4all"}, {"Confirm New Password", "plums4all"}});
    type("• • • • • •", code == "000000" ? "111111" : "000000");
    screenshot("reset-password");
    tap("Reset Password");
    EXPECT_TRUE(sees("The code is wrong"));

    type("• • • • • •", code);
    tap("Reset Password");
    signIn("demo", "plums4all");
    EXPECT_EQ(signedInUser(), "demo");
}
