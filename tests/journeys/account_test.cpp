#include "journeys/journey.h"
#include "services/backend/api_service.h"
#include "services/backend/device_storage.h"
#include "services/localization/app_localizations.h"

#include <QTemporaryDir>

class AccountJourney : public Journey {
protected:
    void SetUp() override {
        platform.biometrics.available = true;
        startSignedIn();
        tap("Account");
    }

    void offerPhoto() {
        QImage image{300, 200, QImage::Format_RGB32};
        image.fill(Qt::darkGreen);
        platform.imagePicker.chosenPath = m_folder.filePath("photo.png");
        image.save(*platform.imagePicker.chosenPath);
    }

    void setUpTwoFactor(const QString& code) {
        tap("Two-Factor Authentication");
        tap("Setup 2FA");
        type("Please enter the 8-digit code", code);
        tap("Save Code");
    }

    Json profile() { return market.account(sandbox::demoBuyer.email).profile; }
    Session& session() const { return *home().session; }

private:
    QTemporaryDir m_folder;
};

TEST_F(AccountJourney, AnEditedProfileShowsOnThePage) {
    screenshot("account");
    // The label under the round button, which is no control of its own.
    const QWidgetList widgets = window().findChildren<QWidget*>();
    const auto label = std::ranges::find_if(widgets, [](const QWidget* widget) {
        const auto* element = dynamic_cast<const Element*>(widget);
        return element && element->isVisible() && element->semantics().role == QAccessible::StaticText
            && element->semantics().name == "Edit Profile";
    });
    ASSERT_NE(label, widgets.end());
    tap(**label);
    screenshot("profile-edit");
    type("Username", "lena");
    type("Last Name", " Vogel ");
    tap("Select Country Code");
    screenshot("profile-dial-codes");
    tap("Austria");
    tap("Birthdate");
    tap("1990–1999");
    tap("1992");
    tap("Feb");
    const auto centre = [this](const QString& name) {
        return find(name).mapTo(&window(), find(name).rect().center()).x();
    };
    EXPECT_EQ(centre("1"), centre("Sat")) << "The first of February 1992 was a Saturday";
    EXPECT_EQ(centre("29"), centre("Sat"));
    tap("29");
    screenshot("profile-birthdate");
    tap("Done");
    tap("Country");
    screenshot("profile-countries");
    tap("Other");
    tap("Business Size");
    tap("51-200");
    screenshot("profile-edit-end");
    tap("Save Changes");

    EXPECT_TRUE(sees("Profile updated successfully"));
    for (const char* text : {"@lena · Tafelgrün Catering GmbH", "Lena Vogel", "+433023125042", "02/29/1992"})
        EXPECT_TRUE(sees(text)) << text;
    EXPECT_EQ(profile()["business_size"], "51-200");
}

TEST_F(AccountJourney, TheQuickActionsStandInTheirOrderAndBiometricsHaveAPadlock) {
    QPoint last{-1, 0};
    for (const char* name : {"Edit Profile", "Groups", "Payment", "History"}) {
        const QPoint at = find(name, 0).mapTo(&window(), QPoint{});
        EXPECT_GT(at.x(), last.x()) << name;
        if (last.x() >= 0)
            EXPECT_EQ(at.y(), last.y()) << name;
        last = at;
    }
    // In view, with the pointer on neither row that is compared.
    hover(find("Delete Account"));
    screenshot("account-security");
    // The switch is named as its row, which is as wide as the section.
    QWidget* biometricRow = &find("Biometric Authentication");
    while (biometricRow->width() < find("Change Password").width() && biometricRow->parentWidget())
        biometricRow = biometricRow->parentWidget();
    const int left = biometricRow->mapTo(&window(), QPoint{}).x();
    // A row's leading icon, short of its title.
    const auto leadingIcon = [&](QWidget& row) {
        const QImage picture = window().grab().toImage();
        const double ratio = picture.devicePixelRatio();
        const QPoint top = row.mapTo(&window(), QPoint{});
        return picture.copy(QRect{QPoint(left * ratio, top.y() * ratio), QSize(44 * ratio, row.height() * ratio)});
    };
    EXPECT_EQ(leadingIcon(*biometricRow), leadingIcon(find("Change Password")));
    EXPECT_NE(leadingIcon(*biometricRow), leadingIcon(find("Two-Factor Authentication")));
}

TEST_F(AccountJourney, AProfileSavedAsItsSheetClosesStillShows) {
    tap("Edit Profile");
    type("Last Name", "Vogel");
    server.script("PUT /api/users/profile", {.delivery = Delivery::Held});
    tap("Save Changes");
    press(Qt::Key_Escape);
    release();
    EXPECT_TRUE(sees("Profile updated successfully"));
    EXPECT_TRUE(sees("Lena Vogel"));
}

TEST_F(AccountJourney, ARefusedProfileStaysAsTyped) {
    tap("Edit Profile");
    type("Username", " ");
    tap("Save Changes");
    EXPECT_TRUE(sees("Please fill in all fields"));

    type("Username", sandbox::twoFactorBuyer.username);
    doubleTap("Save Changes");
    EXPECT_TRUE(sees("Failed to update profile: Exception: This username is already taken"));
    EXPECT_EQ(server.requests("PUT /api/users/profile").size(), 1);
    EXPECT_EQ(textOf("Username"), sandbox::twoFactorBuyer.username);
}

TEST_F(AccountJourney, OnlyAnAcceptedPictureBecomesThePhoto) {
    platform.imagePicker.chosenPath = __FILE__;
    tap("Photo");
    EXPECT_TRUE(sees("Image could not be processed"));

    offerPhoto();
    server.script("PUT /api/users/profile", {.reply = Reply::refusal(413, "Too large")});
    tap("Photo");
    EXPECT_TRUE(sees("Failed to update photo: Too large"));
    EXPECT_FALSE(session().profileImage);

    advance(4s);
    tap("Photo");
    EXPECT_TRUE(sees("Profile photo updated"));
    EXPECT_EQ(server.requests("PUT /api/users/profile").back().json, (Json{{"profileImage", session().profileImage}}));
}

TEST_F(AccountJourney, ThePasswordChangesOnlyWithTheCurrentOne) {
    tap("Change Password");
    tap("Change Password");
    EXPECT_TRUE(sees("Current password is required"));
    screenshot("change-password");

    type("Current Password", "wrong");
    type("New Password", "orchard9");
    type("Confirm New Password", "orchard9");
    tap("Change Password");
    EXPECT_TRUE(sees("Current password is incorrect"));

    server.script("POST /api/auth/change-password", {.delivery = Delivery::Dropped});
    tap("Change Password");
    EXPECT_TRUE(sees("Network error"));

    type("Current Password", sandbox::demoBuyer.password);
    server.script("POST /api/auth/change-password", {.delivery = Delivery::Held});
    tap("Change Password");
    press(Qt::Key_Escape);
    release();
    EXPECT_TRUE(sees("Password changed successfully")) << "The next sign-in needs it";
    EXPECT_EQ(market.buyer().password, "orchard9");
}

TEST_F(AccountJourney, ATwoFactorCodeIsSetReplacedAndDisabled) {
    setUpTwoFactor("1234567");
    EXPECT_EQ(profile()["twofa"], "");
    advance(4s);
    screenshot("two-factor-setup");
    type("Please enter the 8-digit code", "12345678");
    tap("Save Code");
    EXPECT_TRUE(sees("Code: ••••••••"));
    EXPECT_EQ(platform.secureStore.values["user_2fa_code"], "12345678");
    for (const auto& value : platform.preferences.values)
        EXPECT_FALSE(std::holds_alternative<QString>(value) && std::get<QString>(value).contains("12345678"));

    tap("Two-Factor Authentication");
    EXPECT_TRUE(findAll("7").isEmpty());
    tap("Code anzeigen");
    EXPECT_FALSE(findAll("7").isEmpty());
    advance(4s);
    screenshot("two-factor");
    tap("Generate New Code");
    tap("Generate Random Code");
    tap("Update Code");
    EXPECT_NE(profile()["twofa"], "12345678");
    EXPECT_EQ(profile()["twofa"], platform.secureStore.values["user_2fa_code"]);

    server.script("PUT /api/users/2fa", {.reply = Reply::json({{"message", "Not now"}})});
    for (const bool isRefused : {true, false}) {
        tap("Two-Factor Authentication");
        tap("Disable 2FA");
        tap("Disable 2FA");
        EXPECT_TRUE(sees(isRefused ? "Error disabling 2FA: Not now" : "2FA has been successfully disabled"));
        EXPECT_EQ(session().has2FAEnabled, isRefused);
        EXPECT_EQ(platform.secureStore.values.contains("user_2fa_code"), isRefused);
    }
}

TEST_F(AccountJourney, ARefusedCodeStaysAsTyped) {
    server.script("PUT /api/users/2fa", {.reply = Reply::refusal(500, "Not now")});
    setUpTwoFactor("12345678");
    EXPECT_TRUE(sees("Failed to save 2FA code to database: Exception: Not now"));
    EXPECT_FALSE(session().has2FAEnabled);
    EXPECT_EQ(textOf("Please enter the 8-digit code"), "12345678");

    tap("Save Code");
    EXPECT_EQ(profile()["twofa"], "12345678");
    EXPECT_FALSE(sees("Save Code"));
}

TEST_F(AccountJourney, TheTwoFactorStateIsTheServersWhenItsSheetOpens) {
    market.buyer().profile.set("has_2fa_enabled", true).set("twofa", "");
    tap("Two-Factor Authentication");
    EXPECT_TRUE(sees("2FA aktiviert"));
    EXPECT_TRUE(sees("Dein 2FA Code"));
    press(Qt::Key_Escape);
    EXPECT_TRUE(sees("Code: No Code"));
    EXPECT_FALSE(platform.secureStore.values.contains("user_2fa_code"));

    market.buyer().profile.set("has_2fa_enabled", "0").set("twofa", "12345678");
    tap("Two-Factor Authentication");
    EXPECT_TRUE(sees("2FA deaktiviert"));
    EXPECT_FALSE(sees("Dein 2FA Code"));
    EXPECT_FALSE(platform.secureStore.values.contains("user_2fa_code"));
}

TEST_F(AccountJourney, ACodeThatTheBackendTookIsInForceWithoutAKeyring) {
    platform.secureStore.hasKeyring = false;
    setUpTwoFactor("12345678");
    EXPECT_TRUE(sees("2FA code saved successfully"));
    EXPECT_TRUE(sees("Code: ••••••••"));
}

TEST_F(AccountJourney, BiometricsNeedAProofToBeTurnedOnAndNoneToBeTurnedOff) {
    platform.biometrics.accepts = false;
    tap("Biometric Authentication");
    EXPECT_FALSE(isChecked("Biometric Authentication"));

    platform.biometrics.accepts = true;
    for (const bool isEnabled : {true, false}) {
        server.script("PUT /api/users/settings", {.delivery = Delivery::Held});
        tap("Biometric Authentication");
        EXPECT_TRUE(sees(isEnabled ? "Biometric authentication enabled" : "Biometric authentication disabled"))
            << "It does not wait for the backend";
        EXPECT_EQ(DeviceStorage::getBool("biometric_enabled"), isEnabled);
        release();
        EXPECT_EQ(profile()["biometric_enabled"], isEnabled);
        advance(4s);
    }
    EXPECT_EQ(platform.biometrics.prompts.size(), 2);
}

TEST_F(AccountJourney, NothingOfADeletedAccountStays) {
    offerPhoto();
    tap("Photo");
    setUpTwoFactor("12345678");
    advance(4s);
    hover(find("Settings"));
    screenshot("account-end");
    tap("Delete Account");
    screenshot("delete-account");
    type("Enter your password to confirm", "wrong");
    tap("Delete My Account");
    EXPECT_TRUE(sees("Incorrect password"));
    EXPECT_TRUE(session().isLoggedIn);

    type("Enter your password to confirm", sandbox::demoBuyer.password);
    server.script("DELETE /api/users/account", {.delivery = Delivery::Held});
    tap("Delete My Account");
    press(Qt::Key_Escape);
    release();

    EXPECT_TRUE(sees("Account deleted successfully"));
    EXPECT_EQ(market.findAccount(sandbox::demoBuyer.username), nullptr);
    EXPECT_EQ(home().workspace->currentPage(), Page::Home);
    EXPECT_FALSE(session().isLoggedIn || session().profileImage || session().user2FACode || ApiService::getToken());
    EXPECT_EQ(session().accessToken, "");
    EXPECT_TRUE(session().currentUser.isNull());
    EXPECT_TRUE(platform.secureStore.values.isEmpty());
    advance(4s);
    tap("Profile");
    EXPECT_TRUE(sees("Welcome to Tilvana"));
    screenshot("account-signed-out");
}

TEST_F(AccountJourney, ADeletedAccountWhoseSignInTheKeyringCannotRemoveSaysSo) {
    tap("Delete Account");
    type("Enter your password to confirm", sandbox::demoBuyer.password);
    platform.secureStore.hasKeyring = false;
    tap("Delete My Account");
    EXPECT_TRUE(sees("Account deleted successfully"));
    EXPECT_TRUE(sees("could not be removed")) << "Said beside the deletion, not hidden by it";
    EXPECT_FALSE(session().isLoggedIn || ApiService::getToken());
    screenshot("account-deleted-sign-in-not-removed");
}

TEST_F(AccountJourney, ItsSheetsFitInGermanAtTheLargestTextSize) {
    setUpTwoFactor("12345678");
    home().display->language = "de";
    home().display->textSize = "large";
    home().display->apply();
    advance(4s);
    for (const auto& [row, name] : {std::pair{texts().editProfile(), "profile"}, {texts().changePassword(), "password"},
             {texts().deleteAccount(), "deletion"}, {texts().twoFactorAuth(), "two-factor"}}) {
        press(Qt::Key_Escape);
        tap(row);
        screenshot(QString{"account-german-"} + name);
    }
    tap(texts().generateNewCode());
    press(Qt::Key_Tab);
    screenshot("account-german-code");
    press(Qt::Key_Escape);
    tap(texts().twoFactorAuth());
    tap(texts().disable2FA());
    screenshot("account-german-disable");
}
