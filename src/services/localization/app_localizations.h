#pragma once

#include <QString>

/// The texts of one language, with English where it lacks one.
///
/// Every key of translations/en.json has an accessor, named as the key in lower camel case. It takes one argument for
/// each placeholder, in the order of the English text. tools/textgen lists the few irregular names.
///
///     texts().noInternetConnection()
///     texts().qtyWithUnit("2.5", "kg")
class AppLocalizations {
public:
    /// English.
    constexpr AppLocalizations() = default;
    /// A language code or a locale's name: "de", "de_AT", "pt-BR". One that the table lacks gives English.
    explicit AppLocalizations(const QString& locale);

    static bool isSupported(const QString& locale);

    /// One of `languageCodes`.
    QString lang() const;
    /// The text as it is stored, placeholders included. An unknown key comes back unchanged.
    QString t(const QString& key) const;

    QString registrationStepOfTotal(const QString& step) const;
    QString maximumFilesAllowed() const;
    QString viewDriversCount(qint64 count) const;
    QString currentBalanceAmount(const QString& amount) const;
    QString walletEntriesCount(qint64 count) const;

#include "text_accessors.inc"

private:
    QString textAt(int keyIndex) const;

    int m_language = 0;
};

/// The texts of the language in force.
const AppLocalizations& texts();

/// Changes the locale in force, as "de" or "de_AT". Rebuilding what is on screen is up to the caller.
void setTextLocale(const QString& locale);
/// The country of the locale in force in upper case, as "AT"; empty for a locale without one.
QString textLocaleCountry();
