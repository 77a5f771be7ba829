#include "host/components/file_preferences.h"

#include "host/files.h"
#include "support/printers.h"

namespace {

struct FilePreferencesTest : testing::Test {
    QTemporaryDir folder;
    QString path = folder.filePath("Tilvana/preferences");
    FilePreferences preferences{path};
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

TEST_F(FilePreferencesTest, TwoWindowsKeepEachOthersKeys) {
    FilePreferences other{path};
    preferences.set("first", true);
    other.set("second", true);
    preferences.set("third", true);
    EXPECT_EQ(FilePreferences{path}.keys(), (QStringList{"first", "second", "third"}));
}

} // namespace
