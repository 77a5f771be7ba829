#include "services/localization/app_localizations.h"

#include "services/localization/languages.h"
#include "services/localization/text_table.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <span>

namespace {

constexpr int registrationSteps = 4;
constexpr int attachmentsPerMessage = 2;

constinit AppLocalizations textsInForce;
/// Set on the interface thread only.
QString countryInForce;

QStringView viewOf(TextTable::Span span) {
    return {TextTable::characters + span.offset, static_cast<qsizetype>(span.length)};
}

std::optional<int> languageIndex(const QString& locale) {
    std::string code = locale.toLower().replace('-', '_').section('_', 0, 0).toStdString();
    if (code == "mo") // The one retired code whose successor is in the table.
        code = "ro";
    const auto found = std::ranges::find(languageCodes, code);
    if (found == languageCodes.end())
        return std::nullopt;
    return found - languageCodes.begin();
}

} // namespace

AppLocalizations::AppLocalizations(const QString& locale) : m_language(languageIndex(locale).value_or(0)) {}

bool AppLocalizations::isSupported(const QString& locale) {
    return languageIndex(locale).has_value();
}

QString AppLocalizations::lang() const {
    return QString::fromLatin1(languageCodes[m_language]);
}

QString AppLocalizations::t(const QString& key) const {
    const std::span keys(TextTable::keys, TextTable::keyCount);
    const auto found = std::ranges::lower_bound(keys, QStringView(key), std::less{}, viewOf);
    return found != keys.end() && viewOf(*found) == key ? textAt(found - keys.begin()) : key;
}

QString AppLocalizations::textAt(int keyIndex) const {
    const QStringView text = viewOf(TextTable::texts[m_language * TextTable::keyCount + keyIndex]);
    return QString::fromRawData(text.data(), text.size());
}

QString AppLocalizations::registrationStepOfTotal(const QString& step) const {
    return t("registration_step_of_total")
        .replace("{step}", step)
        .replace("{total}", QString::number(registrationSteps));
}

QString AppLocalizations::maximumFilesAllowed() const {
    return t("maximumFilesAllowed").replace("{max}", QString::number(attachmentsPerMessage));
}

QString AppLocalizations::viewDriversCount(qint64 count) const {
    return count == 1 ? viewDriverSingular(count) : viewDriversPlural(count);
}

QString AppLocalizations::currentBalanceAmount(const QString& amount) const {
    return currentBalanceLabel() + ": $" + amount;
}

QString AppLocalizations::walletEntriesCount(qint64 count) const {
    return QString::number(count) + ' ' + walletEntries();
}

const AppLocalizations& texts() {
    return textsInForce;
}

void setTextLocale(const QString& locale) {
    textsInForce = AppLocalizations(locale);
    const QStringList parts = QString{locale}.replace('-', '_').split('_');
    countryInForce = parts.size() > 1 ? parts.last().toUpper() : QString{};
}

QString textLocaleCountry() {
    return countryInForce;
}
