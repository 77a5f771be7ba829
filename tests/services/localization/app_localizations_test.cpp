#include "services/localization/app_localizations.h"

#include "services/localization/languages.h"
#include "support/printers.h"
#include "toolkit/json.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

Json translationFile(const QString& code) {
    QFile file(TRANSLATIONS_FOLDER "/" + code + ".json");
    return file.open(QFile::ReadOnly) ? Json::parse(file.readAll()) : Json();
}

} // namespace

TEST(AppLocalizations, ResolvesALocaleToALanguageOfTheTable) {
    const std::pair<const char*, const char*> cases[] = {{"de_AT", "de"}, {"pt-BR", "pt"}, {"DE", "de"}, {"mo", "ro"},
        {"lt", "lt"}, {"no", "en"}, {"zh-Hans-CN", "en"}, {"", "en"}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(AppLocalizations(locale).lang(), language) << locale;
    EXPECT_TRUE(AppLocalizations::isSupported("en_CA"));
    EXPECT_FALSE(AppLocalizations::isSupported("uk"));
}

TEST(AppLocalizations, GivesEveryTextAsItsFileHasItOrElseInEnglish) {
    const Json english = translationFile("en");
    ASSERT_FALSE(english.isEmpty());
    for (const std::string_view language : languageCodes) {
        const QString code = QString::fromLatin1(language);
        const Json file = translationFile(code);
        QHash<QString, Json> own;
        for (const auto& [key, text] : file.members())
            own.insert(key, text);
        const AppLocalizations compiled(code);
        for (const auto& [key, englishText] : english.members())
            ASSERT_EQ(compiled.t(key), own.value(key, englishText).textOr()) << language << ' ' << qPrintable(key);
    }
}

TEST(AppLocalizations, SendsTheBuyerToTheIssuerOfTheirNumber) {
    EXPECT_TRUE(texts().dunsDescription().endsWith(" free of charge at dnb.com."));
}

TEST(AppLocalizations, ReturnsAnUnknownKeyUnchanged) {
    for (const char* key : {"", "Home", "hom", "zzz"})
        EXPECT_EQ(texts().t(key), key);
}

TEST(AppLocalizations, AccessorsReadTheirKeysInTheLanguageInForce) {
    const std::pair<QString (AppLocalizations::*)() const, const char*> cases[] = {
        {&AppLocalizations::twoFADisabled, "2fa_disabled"}, {&AppLocalizations::countryDE, "country_de"},
        {&AppLocalizations::countryCode, "country_code"}, {&AppLocalizations::continueButton, "continue"},
        {&AppLocalizations::generateNew2faCode, "generate_new_2fa_code"}, {&AppLocalizations::zipCode, "zip_code"},
        {&AppLocalizations::biometricAuthenticationIsNotAvailableOnThis,
            "biometric_authentication_is_not_available_on_this_"}};
    setTextLocale("de");
    EXPECT_EQ(texts().lang(), "de");
    for (const auto& [accessor, key] : cases)
        EXPECT_EQ((texts().*accessor)(), AppLocalizations("de").t(key));
    setTextLocale("en");
}

TEST(AppLocalizations, ComposersFillTheirPlaceholders) {
    EXPECT_EQ(texts().errorGeneric("{error} %1"), "Error: {error} %1");
    EXPECT_EQ(texts().qtyWithUnit("2.5", "kg"), "Qty: 2.5 kg");
    EXPECT_EQ(texts().itemsCount(-12000), "Items (-12000)");
    EXPECT_EQ(texts().viewDriversCount(1), "View 1 Driver");
    EXPECT_EQ(texts().viewDriversCount(0), "View 0 Drivers");
    EXPECT_EQ(texts().maximumFilesAllowed(), "Maximum 2 files allowed");
    EXPECT_EQ(AppLocalizations("fr").registrationStepOfTotal("2"), "Step 2 of 4");
    EXPECT_EQ(texts().currentBalanceAmount("5.00"), "Current balance: $5.00");
    EXPECT_EQ(texts().walletEntriesCount(3), "3 Entries");
}
