#include "host/components/keychain_store.h"

#include "support/printers.h"
#include "support/waiting.h"

#include <QProcess>

namespace {

/// A process talks to one session bus for life, and that must not be the user's. So a test runs itself again through
/// a shell command that ends in "$@"; this gives true in that second run.
bool isRunningUnder(const QString& command) {
    if (qEnvironmentVariableIsSet("TILVANA_TEST_RERUN"))
        return true;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QString{"--gtest_filter=%1.%2"}.arg(test.test_suite_name(), test.name());
    // Without a known desktop QtKeychain asks the Secret Service, and not KWallet.
    const QStringList arguments{"-i", "TILVANA_TEST_RERUN=1", "PATH=" + qEnvironmentVariable("PATH"),
        "HOME=" + qEnvironmentVariable("XDG_DATA_HOME"), "XDG_RUNTIME_DIR=" + qEnvironmentVariable("XDG_RUNTIME_DIR"),
        "dbus-run-session", "--", "sh", "-c", command, "sh", QCoreApplication::applicationFilePath(), filter};
    EXPECT_EQ(QProcess::execute("env", arguments), 0);
    return false;
}

TEST(KeychainStore, KeepsSecretsInARealKeyring) {
    if (!isRunningUnder(R"(printf password | gnome-keyring-daemon --unlock --components=secrets && "$@")"))
        return;
    KeychainStore store;
    EXPECT_EQ(await(store.read("token")), std::nullopt);
    await(store.write("other", "kept"));
    spawn(store.write("token", "old"));
    spawn(store.write("token", "pässwörd 🔑"));
    EXPECT_EQ(await(KeychainStore{}.read("token")), "pässwörd 🔑");

    await(store.remove("token"));
    await(store.remove("token"));
    EXPECT_EQ(await(store.read("token")), std::nullopt);
    EXPECT_EQ(await(store.read("other")), "kept");
}

TEST(KeychainStore, IsUnavailableWithoutAKeyring) {
    if (!isRunningUnder(R"(DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent "$@")"))
        return;
    KeychainStore store;
    EXPECT_EQ(failureOf(store.write("token", "secret")).value().kind(), Failure::Kind::Unavailable);
    EXPECT_EQ(failureOf(store.read("token")).value().kind(), Failure::Kind::Unavailable);
    EXPECT_EQ(failureOf(store.remove("token")).value().kind(), Failure::Kind::Unavailable);
}

} // namespace
