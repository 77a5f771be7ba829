#include "services/localization/settings_service.h"

#include "services/backend/api_service.h"
#include "support/sandbox_test.h"

#include <QGuiApplication>
#include <QScreen>

using SettingsService::loadLocalSettings, SettingsService::updateAllSettings;

namespace {

class Settings : public SandboxTest {
protected:
    Settings() { ApiService::saveToken("token"); }
    ~Settings() override { ApiService::clearToken(); }
};

} // namespace

TEST_F(Settings, MissingAndMistypedValuesLoadAsDefaultsWithoutAWrite) {
    platform.preferences.values = {{"text_size", QString("large")}, {"theme_mode", true}};
    EXPECT_TRUE(loadLocalSettings() == AppSettings{.textSize = "large"});
    EXPECT_EQ(platform.preferences.values.size(), 2);
}

TEST_F(Settings, AnUpdateStoresEverythingAndSendsOnlyTheChangeEvenIfThatIsRefused) {
    server.script("*", {.reply = Reply::refusal(500, "Down")});
    const auto updated = await(updateAllSettings({.theme = "dark", .currency = "eur"}));

    EXPECT_TRUE((updated == AppSettings{.theme = "dark", .currency = "eur"}));
    EXPECT_EQ(platform.preferences.getString("theme_mode"), "dark");
    EXPECT_EQ(platform.preferences.getInt("accentColor"), 4287532691);
    EXPECT_EQ(platform.preferences.values.size(), 8);
    EXPECT_EQ(server.requests("PUT /api/users/settings").at(0).body, R"({"theme":"dark","currency":"eur"})");
}

TEST_F(Settings, NothingIsSentWhenEmptyUnstoredSwitchedOffOrSignedOut) {
    EXPECT_TRUE(await(updateAllSettings({})));

    platform.preferences.failsToWrite = true;
    EXPECT_FALSE(await(updateAllSettings({.language = "fr"})));
    platform.preferences.failsToWrite = false;

    platform.preferences.set("syncWithBackend", false);
    EXPECT_TRUE(await(updateAllSettings({.language = "de"})));
    platform.preferences.set("syncWithBackend", true);

    ApiService::clearToken();
    EXPECT_TRUE(await(updateAllSettings({.language = "nl"})));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Settings, ALateReplyDoesNotUndoANewerChoice) {
    server.script("*", {.reply = Reply::ok(), .delivery = Delivery::Held});
    auto earlier = updateAllSettings({.theme = "dark"});
    settle();
    await(updateAllSettings({.theme = "light"}));
    release();
    await(std::move(earlier));
    EXPECT_EQ(loadLocalSettings().theme, "light");
}

TEST(TextScale, SystemFollowsTheDesktopsScaleAndTheOthersAreFixed) {
    const double desktop = SettingsService::desktopTextScale(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    EXPECT_DOUBLE_EQ(SettingsService::getTextScaleFactor("system"), desktop);
    EXPECT_DOUBLE_EQ(SettingsService::getTextScaleFactor("small"), 0.85);
    EXPECT_DOUBLE_EQ(SettingsService::getTextScaleFactor("medium"), 1.0);
    EXPECT_DOUBLE_EQ(SettingsService::getTextScaleFactor("large"), 1.15);
    EXPECT_DOUBLE_EQ(SettingsService::getTextScaleFactor("huge"), 1.0);

    EXPECT_DOUBLE_EQ(SettingsService::desktopTextScale(96), 1.0);
    EXPECT_DOUBLE_EQ(SettingsService::desktopTextScale(120), 1.25);
    EXPECT_DOUBLE_EQ(SettingsService::desktopTextScale(0), 1.0);
}
