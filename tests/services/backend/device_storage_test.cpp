#include "services/backend/device_storage.h"
#include "support/sandbox_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

class DeviceStorageTest : public testing::Test {
protected:
    void storeASignIn() {
        await(DeviceStorage::setString("stored_username", "ann"));
        await(DeviceStorage::setString("stored_password", "pw"));
        await(DeviceStorage::setString("refresh_token", ""));
        DeviceStorage::setBool("auto_login_enabled", true);
    }

    FakePlatform platform;
    FakePreferences& preferences = platform.preferences;
    FakeSecureStore& secureStore = platform.secureStore;
};

TEST_F(DeviceStorageTest, CredentialsGoToTheSecureStoreAndTheRestToThePreferences) {
    EXPECT_FALSE(DeviceStorage::getBool("auto_login_enabled"));
    preferences.set("stored_password_test-device", QString("old"));
    storeASignIn();

    EXPECT_THAT(preferences.keys(), ElementsAre("auto_login_enabled_test-device", "stored_username_test-device"));
    EXPECT_THAT(secureStore.values.keys(), ElementsAre("refresh_token_test-device", "stored_password_test-device"));
    EXPECT_TRUE(DeviceStorage::getBool("auto_login_enabled"));
    EXPECT_EQ(await(DeviceStorage::getString("stored_username")), "ann");
    EXPECT_EQ(await(DeviceStorage::getString("refresh_token")), "");

    await(DeviceStorage::remove("stored_password"));
    EXPECT_EQ(await(DeviceStorage::getString("stored_password")), std::nullopt);
}

TEST_F(DeviceStorageTest, APlainCredentialMovesOnItsFirstReadAndIsNotLostWithoutAKeyring) {
    preferences.set("access_token_test-device", QString("old"));
    secureStore.hasKeyring = false;
    EXPECT_TRUE(failureOf(DeviceStorage::getString("access_token")));

    secureStore.hasKeyring = true;
    EXPECT_EQ(await(DeviceStorage::getString("access_token")), "old");
    EXPECT_THAT(preferences.keys(), IsEmpty());
    EXPECT_EQ(secureStore.values["access_token_test-device"], "old");
}

TEST_F(DeviceStorageTest, ClearAllLeavesSettingsAndOtherDevicesAlone) {
    preferences.set("theme", QString("dark"));
    preferences.set("auth_token_other-device", QString("theirs"));
    EXPECT_EQ(await(DeviceStorage::getString("auth_token")), std::nullopt);
    storeASignIn();

    await(DeviceStorage::clearAll());
    EXPECT_THAT(preferences.keys(), ElementsAre("auth_token_other-device", "theme"));
    EXPECT_THAT(secureStore.values.keys(), IsEmpty());
}

TEST_F(DeviceStorageTest, WithoutAKeyringNoCredentialIsWrittenAndThePreferencesAreStillWiped) {
    storeASignIn();
    preferences.set("access_token_test-device", QString("old"));
    secureStore.hasKeyring = false;

    EXPECT_EQ(failureOf(DeviceStorage::setString("auth_token", "t")).value().kind(), Failure::Kind::Unavailable);
    EXPECT_TRUE(failureOf(DeviceStorage::remove("access_token")));
    EXPECT_THAT(preferences.keys(),
        ElementsAre("auto_login_enabled_test-device", "secrets_to_remove", "stored_username_test-device"));
    EXPECT_TRUE(failureOf(DeviceStorage::clearAll()));
    EXPECT_THAT(preferences.keys(), ElementsAre("secrets_to_remove")) << "What is left in the keyring is noted";
}

TEST_F(DeviceStorageTest, ACredentialThatCouldNotBeRemovedGoesBeforeAnyLaterReadOrWriteOfOne) {
    storeASignIn();
    await(DeviceStorage::setString("access_token", "old"));
    secureStore.hasKeyring = false;
    EXPECT_TRUE(failureOf(DeviceStorage::clearAll()));
    EXPECT_TRUE(DeviceStorage::hasPendingRemovals());
    EXPECT_TRUE(failureOf(DeviceStorage::finishRemovals()));
    EXPECT_THAT(preferences.getStringList("secrets_to_remove").value_or(QStringList{}),
        ElementsAre("stored_password_test-device", "auth_token_test-device", "access_token_test-device",
            "refresh_token_test-device"));

    secureStore.hasKeyring = true;
    EXPECT_EQ(await(DeviceStorage::getString("auth_token")), std::nullopt);
    EXPECT_THAT(secureStore.values.keys(), IsEmpty());
    EXPECT_THAT(preferences.keys(), IsEmpty());

    // A note that the preferences cannot hold still holds for this run.
    await(DeviceStorage::setString("access_token", "new"));
    secureStore.hasKeyring = false;
    preferences.failsToWrite = true;
    EXPECT_TRUE(failureOf(DeviceStorage::remove("access_token")));
    EXPECT_TRUE(DeviceStorage::hasPendingRemovals());
    secureStore.hasKeyring = true;
    EXPECT_EQ(await(DeviceStorage::getString("access_token")), std::nullopt);
    EXPECT_FALSE(DeviceStorage::hasPendingRemovals());
}

TEST_F(DeviceStorageTest, CredentialsAreWipedEvenWhenThePreferencesCannotBeSaved) {
    storeASignIn();
    preferences.failsToWrite = true;
    EXPECT_TRUE(failureOf(DeviceStorage::clearAll()));
    EXPECT_THAT(secureStore.values.keys(), IsEmpty());
}

TEST_F(DeviceStorageTest, AKeyThatHoldsTheOtherKindFailsToRead) {
    enum class Read { Text, Flag };
    const auto outcome = [&](const QString& key, const Preferences::Value& stored, Read read) -> QString {
        preferences.set(key + "_test-device", stored);
        const auto clear = qScopeGuard([&] { preferences.values.clear(); });
        const auto failed = [](const Failure& failure) {
            return failure.kind() == Failure::Kind::Format ? "fails" : "?";
        };
        if (read == Read::Text) {
            if (const auto failure = failureOf(DeviceStorage::getString(key)))
                return failed(*failure);
            return await(DeviceStorage::getString(key)).value_or("nothing");
        }
        try {
            return DeviceStorage::getBool(key) ? "true" : "false";
        } catch (const Failure& failure) {
            return failed(failure);
        }
    };
    const std::tuple<const char*, Preferences::Value, Read, const char*> cases[]{
        {"stored_username", QString("ann"), Read::Text, "ann"},
        {"stored_username", true, Read::Text, "fails"},
        {"username", qint64{7}, Read::Text, "fails"},
        {"access_token", false, Read::Text, "fails"}, // As an earlier version would have left it.
        {"biometric_enabled", true, Read::Flag, "true"},
        {"biometric_enabled", QString("true"), Read::Flag, "fails"},
        {"auto_login_enabled", QStringList{}, Read::Flag, "fails"},
    };
    for (const auto& [key, stored, read, expected] : cases)
        EXPECT_EQ(outcome(key, stored, read), expected) << key;
    EXPECT_THAT(secureStore.values.keys(), IsEmpty()) << "Nothing of the other kind moved to the secure store";
}

// The id is settled once for each process, so each case gets a new one.
TEST(DeviceIdDeathTest, ADeviceWithoutAGuidGetsAStandInThatLastsTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FakePlatform platform;
    const auto askTwiceAndExit = [&] {
        const QString first = DeviceStorage::getDeviceId();
        platform.add<FakeDeviceInfo>();
        std::exit(DeviceStorage::getDeviceId() == first ? 0 : 1);
    };
    platform.deviceInfo.guid.reset();
    EXPECT_EXIT(askTwiceAndExit(), testing::ExitedWithCode(0), "Device id: macos_unknown");

    struct BrokenDeviceInfo : DeviceInfo {
        std::optional<QString> systemGUID() const override { throw Failure{"No answer", Failure::Kind::Platform}; }
    };
    platform.add<BrokenDeviceInfo>();
    EXPECT_EXIT(askTwiceAndExit(), testing::ExitedWithCode(0), "Device id: fallback_[0-9]{13}");
}
