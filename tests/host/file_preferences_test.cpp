#include "host/components/file_preferences.h"

#include "host/files.h"
#include "support/console_lines.h"
#include "support/full_disk.h"
#include "support/printers.h"

namespace {

struct FilePreferencesTest : testing::Test {
    QTemporaryDir folder;
    QString path = folder.filePath("Tilvana/preferences");
    FilePreferences preferences{path};

    QStringList filesInFolder() const {
        return QDir{folder.filePath("Tilvana")}.entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

TEST_F(FilePreferencesTest, KeepsEveryTypeUnderAnyKeyAcrossARestart) {
    const QMap<QString, Preferences::Value> values{
        {"text", QString{"true"}},
        {"", QString{}},
        {"a/b\\c=[d]\n", true},
        {"Größe", std::numeric_limits<qint64>::max()},
        {"größe", 2.0},
        {"none", QStringList{}},
        {"one", QStringList{"a,b"}},
        {"several", QStringList{"", "🥕", ""}},
    };
    for (const auto& [key, value] : values.asKeyValueRange())
        preferences.set(key, value);
    preferences.set("removed", false);
    preferences.remove("removed");

    const FilePreferences restarted{path};
    EXPECT_THAT(restarted.keys(), testing::UnorderedElementsAreArray(values.keys()));
    for (const auto& [key, value] : values.asKeyValueRange())
        EXPECT_TRUE(restarted.value(key) == value) << key.toStdString();
    EXPECT_TRUE(isPrivate(path));
}

TEST_F(FilePreferencesTest, SetsEachDamagedFileAside) {
    preferences.set("language", QString{"German"});
    const QByteArrayList damages{readFile(path).chopped(2), "no preferences", ""};
    for (const QByteArray& damage : damages) {
        writeFile(path, damage);
        FilePreferences restarted{path};
        EXPECT_EQ(restarted.keys(), QStringList{});
        restarted.set("dock", true);
        EXPECT_EQ(FilePreferences{path}.getBool("dock"), true);
    }
    EXPECT_EQ(readFile(path + ".damaged-1"), damages[0]);
    EXPECT_EQ(readFile(path + ".damaged-2"), damages[1]);
}

TEST_F(FilePreferencesTest, AWriteThatCannotBeSavedFailsAndChangesNothing) {
    preferences.set("dock", true);
    QDir{folder.filePath("Tilvana")}.removeRecursively();
    writeFile(folder.filePath("Tilvana"), "a file in the folder's place");

    EXPECT_THROW(preferences.set("dock", false), Failure);
    EXPECT_THROW(preferences.remove("dock"), Failure);
    EXPECT_EQ(preferences.getBool("dock"), true);
}

// Ten keys with a stored sign-in make some 370 bytes: far less than a write's buffer, which takes them in whole and
// fails only when it goes out.
TEST_F(FilePreferencesTest, OnAFullDiskEveryWriteFailsOnceToldAndTheFileKeepsWhatItHeld) {
    preferences.set("language", QString{"German"});
    preferences.set("theme_mode", QString{"dark"});
    for (const char* key : {"auto_login_enabled", "is_google_login", "is_apple_login", "biometric_enabled"})
        preferences.set(QString{key} + "_test-device", QString{key}.startsWith("auto"));
    for (const char* key : {"stored_username", "username"})
        preferences.set(QString{key} + "_test-device", QString{"demo"});
    preferences.set("dockEnabled", true);
    preferences.set("secrets_to_remove", QStringList{"access_token_old-device"});
    const QByteArray before = readFile(path);
    const QStringList keys = preferences.keys();

    const struct {
        const char* what;
        std::function<void(FilePreferences&)> write;
    } writes[] = {
        {"a small value", [](FilePreferences& next) { next.set("dockEnabled", false); }},
        {"a value larger than the buffer",
            [](FilePreferences& next) { next.set("cached_conversations", QStringList(100, QString(1000, 'x'))); }},
        {"a removal", [](FilePreferences& next) { next.remove("stored_username_test-device"); }},
        {"the sign-in's flag", [](FilePreferences& next) { next.set("auto_login_enabled_test-device", false); }},
    };
    const ConsoleLines console;
    {
        const FullDisk full;
        FilePreferences nextStart{path};
        for (const auto& [what, write] : writes) {
            EXPECT_THROW(write(nextStart), Failure) << what;
            EXPECT_EQ(nextStart.getBool("dockEnabled"), true) << what;
            EXPECT_EQ(nextStart.keys(), keys) << what;
        }
    }
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(filesInFolder(), QStringList{"preferences"}) << "Neither a new file left behind nor an old one set aside";
    EXPECT_EQ(console.lines.filter("The preferences could not be saved (File too large)").size(), 1)
        << console.text().toStdString();

    FilePreferences withRoomAgain{path};
    EXPECT_EQ(withRoomAgain.getString("stored_username_test-device"), "demo");
    withRoomAgain.set("dockEnabled", false);
    EXPECT_EQ(FilePreferences{path}.getBool("dockEnabled"), false);
}

TEST_F(FilePreferencesTest, AnEmptyFileOfAnEarlierVersionIsNotSetAside) {
    preferences.set("dockEnabled", true);
    writeFile(path, ""); // What a write on a full disk left before such writes failed.
    {
        const FullDisk full;
        FilePreferences nextStart{path};
        for (const bool value : {true, false, true})
            EXPECT_THROW(nextStart.set("dockEnabled", value), Failure);
    }
    preferences.set("language", QString{"German"});
    EXPECT_EQ(filesInFolder(), QStringList{"preferences"});
    EXPECT_EQ(FilePreferences{path}.keys(), QStringList{"language"});
}

TEST_F(FilePreferencesTest, TwoWindowsKeepEachOthersKeys) {
    FilePreferences other{path};
    preferences.set("first", true);
    other.set("second", true);
    preferences.set("third", true);
    EXPECT_EQ(FilePreferences{path}.keys(), (QStringList{"first", "second", "third"}));
}

} // namespace
