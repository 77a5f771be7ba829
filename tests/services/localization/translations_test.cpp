#include "services/localization/languages.h"
#include "support/printers.h"

#include <QFile>
#include <QRegularExpression>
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
