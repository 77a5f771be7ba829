#include "journeys/journey.h"
#include "services/localization/app_localizations.h"

class SettingsJourney : public Journey {
protected:
    void SetUp() override {
        startSignedIn();
        tap("Account");
        tap("Settings");
    }

    /// Leaves the settings sheet in front again.
    void choose(const QString& setting, const QString& option) {
        tap(setting);
        tap(option);
        press(Qt::Key_Escape);
    }
};

TEST_F(SettingsJourney, DarkAndGermanApplyToEverythingOpenAndOutlastARestart) {
    screenshot("settings");
    server.script("PUT /api/users/settings", {.delivery = Delivery::Held});
    tap("Theme");
    tap("Dark");
    EXPECT_TRUE(Appearance::current().isDark) << "It does not wait for the backend";
    EXPECT_TRUE(isChecked("Dark"));
    release();
    EXPECT_TRUE(sees("Settings updated successfully"));
    press(Qt::Key_Escape);

    tap("Language");
    tap("German");
    EXPECT_TRUE(isChecked("Deutsch"));
    EXPECT_TRUE(sees("Mein Konto"));
    advance(4s);
    screenshot("settings-language-german");
    press(Qt::Key_Escape);
    EXPECT_TRUE(sees("Dunkel"));
    screenshot("settings-german");
    EXPECT_EQ(market.buyer().settings, (Json{{"theme", "dark"}, {"language", "de"}}));

    start();
    EXPECT_TRUE(Appearance::current().isDark);
    EXPECT_EQ(texts().lang(), "de");
}

TEST_F(SettingsJourney, UnitsStayOnThisDevice) {
    choose("Weight Unit", "Pound");
    choose("Distance Unit", "miles");
    choose("Date Format", "ISO Format (yyyy-MM-dd) - " + Clock::now().date().toString(Qt::ISODate));
    EXPECT_TRUE(sees("Pounds (lbs)"));
    EXPECT_TRUE(sees("1988-05-12"));
    EXPECT_EQ(platform.preferences.getString("weight_unit"), "lbs");
    EXPECT_EQ(platform.preferences.getString("distance_unit"), "miles");
    EXPECT_EQ(platform.preferences.getString("date_format"), "yyyy-MM-dd");
    EXPECT_TRUE(server.requests("PUT /api/users/settings").empty());
}

TEST_F(SettingsJourney, OnlyAFailedLocalSaveIsAFailure) {
    server.script("PUT /api/users/settings", {.reply = Reply::refusal(500, "Down")});
    tap("Currency");
    screenshot("settings-currency");
    tap("Euro (€)");
    EXPECT_TRUE(sees("Settings updated successfully"));
    EXPECT_EQ(home().display->exchangeRate, 0.85);

    platform.preferences.failsToWrite = true;
    tap("US Dollar ($)");
    EXPECT_TRUE(sees("Failed to update settings"));
    EXPECT_TRUE(isChecked("Euro (€)"));
}

TEST_F(SettingsJourney, TheLegalPagesOpenInTheBrowser) {
    tap("Privacy Policy");
    EXPECT_EQ(platform.urlOpener.opened, QList{QUrl{settings().websiteUrl + "/us/us_legal_app#tilvana_privacy"}});
    for (bool& fault : {std::ref(platform.urlOpener.findsNoApplication), std::ref(platform.urlOpener.works)}) {
        fault = !fault;
        tap("Privacy Policy");
        EXPECT_TRUE(sees("Could not open legal page"));
        advance(5s);
        EXPECT_FALSE(sees("Could not open legal page"));
    }
    tap("General Help");
    EXPECT_FALSE(sees("Could not open"));
}
