#include "services/localization/languages.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

class Textgen : public testing::Test {
protected:
    Textgen() {
        for (const auto& code : languageCodes)
            write(QString::fromUtf8(code) + ".json", "{}");
        write("en.json", R"({"total": "**Sum**\n{amount} {unit}"})");
    }

    void write(const QString& name, const QByteArray& content) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(content);
    }

    /// Empty when the generator succeeds.
    std::string complaint() {
        QProcess textgen;
        textgen.start(QCoreApplication::applicationDirPath() + "/textgen", {folder.path(), folder.path()});
        EXPECT_TRUE(textgen.waitForFinished());
        const std::string output = textgen.readAllStandardError().toStdString();
        EXPECT_EQ(textgen.exitCode(), output.empty() ? 0 : 1);
        return output;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(Textgen, NamesTheLanguageAndKeyThatDoNotFitEnglish) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"totl": "x"})", R"(de.json: "totl" is not a key of English)"},
        {R"({"total": "**Summe**\n{betrag} {unit}"})", R"(de.json: "total" has other placeholders)"},
        {R"({"total": "**Summe** {amount} {unit}"})", R"(de.json: "total" has other line breaks)"},
        {R"({"total": "**Summe\n{amount} {unit}"})", R"(de.json: "total" has other ** markers)"},
        {R"({"total": "a", "total": "b"})", R"(de.json: "total" occurs twice)"},
        {R"({"total": )", "de.json: "},
    };
    for (const auto& [german, message] : cases) {
        write("de.json", german);
        EXPECT_THAT(complaint(), testing::StartsWith(message));
    }
}

TEST_F(Textgen, LeavesTheAccessorsUntouchedWhenOnlyWordingChanges) {
    ASSERT_EQ(complaint(), "");
    QFile accessors(folder.filePath("text_accessors.inc"));
    const auto longAgo = QDateTime::fromSecsSinceEpoch(1'000'000);
    ASSERT_TRUE(accessors.open(QFile::ReadOnly) && accessors.setFileTime(longAgo, QFile::FileModificationTime));

    write("en.json", R"({"total": "**Total**\n{amount} {unit}"})");
    write("de.json", R"({"total": "**Summe**\n{unit} {amount}"})");
    ASSERT_EQ(complaint(), "");
    EXPECT_TRUE(QFileInfo(accessors.fileName()).lastModified() == longAgo);
}
