#include "services/localization/languages.h"
#include "support/printers.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

Json textsOf(const QString& code) {
    QFile file{TRANSLATIONS_FOLDER "/" + code + ".json"};
    EXPECT_TRUE(file.open(QFile::ReadOnly)) << code;
    return Json::parse(file.readAll());
}

} // namespace

TEST(Translations, EachLanguageHoldsItsKeysAndNoEnglishSentence) {
    const QRegularExpression word{R"(\b[a-z]{2,} )"};
    const Json english = textsOf("en");
    EXPECT_EQ(english.size(), 1476);
    for (size_t index = 1; index < std::size(languageCodes); ++index) {
        const QString code = QString::fromUtf8(languageCodes[index]);
        const Json texts = textsOf(code);
        EXPECT_EQ(texts.size(), index == 1 ? 1400 : index < 10 ? 1263 : 1257) << code;
        for (const auto& [key, text] : texts.members()) {
            const bool isSentence = text.textOr().count(word) >= 2;
            EXPECT_FALSE(isSentence && text == english[key]) << code << ": " << key;
        }
    }
}

namespace {

QSet<QString> keysOf(const Json& texts) {
    QSet<QString> keys;
    for (const auto& member : texts.members())
        keys.insert(member.key);
    return keys;
}

/// The keys that the language at `index` of `languageCodes` holds, by the list of the catalogue.
QSet<QString> catalogueKeysOf(size_t index) {
    const QStringList held = index == 0 ? QStringList{"all", "ten", "de", "en"}
        : index == 1                    ? QStringList{"all", "ten", "de"}
        : index < 10                    ? QStringList{"all", "ten"}
                                        : QStringList{"all"};
    QFile file{CATALOGUE_KEYS};
    EXPECT_TRUE(file.open(QFile::ReadOnly | QFile::Text));
    QSet<QString> keys;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(' ');
        if (fields.size() == 2 && held.contains(fields[1]))
            keys.insert(fields[0]);
    }
    return keys;
}

} // namespace

TEST(Translations, EachLanguageHoldsExactlyTheCatalogueKeysOfItsLanguages) {
    // The client's own texts live in ClientTexts: a key added here would change what the catalogue fixes.
    ASSERT_EQ(catalogueKeysOf(0).size(), 1476);
    for (size_t index = 0; index < std::size(languageCodes); ++index) {
        const QString code = QString::fromUtf8(languageCodes[index]);
        const QSet<QString> present = keysOf(textsOf(code));
        const QSet<QString> fixed = catalogueKeysOf(index);
        EXPECT_EQ(QStringList(QSet(present).subtract(fixed).values()), QStringList{})
            << code << ": beyond the catalogue";
        EXPECT_EQ(QStringList(QSet(fixed).subtract(present).values()), QStringList{}) << code << ": missing";
    }
}

TEST(Translations, LanguagesHoldNestedKeySetsAndKeepTheTrailingBlanks) {
    // English holds every key, German all but the English-only ones, Spanish to Swedish fewer still, and Norwegian to
    // Lithuanian the fewest: a language of one group holding another key than its neighbours is a slip.
    const Json english = textsOf("en");
    QHash<QString, bool> endsInBlank;
    for (const auto& [key, text] : english.members())
        endsInBlank.insert(key, text.textOr().endsWith(' '));
    const QSet<QString> german = keysOf(textsOf("de"));
    const QSet<QString> firstTen = keysOf(textsOf("es"));
    const QSet<QString> others = keysOf(textsOf("nb"));
    EXPECT_TRUE(keysOf(english).contains(german) && german.contains(firstTen) && firstTen.contains(others));
    for (size_t index = 1; index < std::size(languageCodes); ++index) {
        const QString code = QString::fromUtf8(languageCodes[index]);
        const Json texts = textsOf(code);
        EXPECT_EQ(keysOf(texts), index == 1 ? german : index < 10 ? firstTen : others) << code;
        for (const auto& [key, text] : texts.members())
            EXPECT_EQ(text.textOr().endsWith(' '), endsInBlank.value(key)) << code << ": " << key;
    }
}
