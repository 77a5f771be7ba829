#include "components/payment/business_form_rules.h"

#include "services/design/digit_grouping.h"
#include "services/localization/app_localizations.h"
#include "utils/countries.h"

#include <QRegularExpression>

namespace {

const Country* findCountry(const QString& name) {
    const auto found = std::ranges::find(Countries::forBusiness(), name, &Country::name);
    return found == Countries::forBusiness().end() ? nullptr : &*found;
}

/// Empty for a country whose tax ids have no fixed form.
QString taxIdMask(const QString& countryCode) {
    static const QMap<QString, QString> masks{
        {"US", "##-#######"},
        {"CA", "##-#######"},
        {"DE", "###/####/####"},
        {"GB", "##### #####"},
        {"FR", "### ### ###"},
        {"NL", "#########B##"},
        {"CH", "CHE-###.###.###"},
    };
    return masks.value(countryCode);
}

QString dialled(QString text) {
    static const QRegularExpression others{"[^0-9+]"};
    return text.remove(others);
}

} // namespace

std::optional<QString> BusinessForm::validateBusinessInfo() const {
    const qsizetype dunsLength = digitsOf(dunsController.text()).size();
    const std::pair<bool, QString> checks[] = {
        {businessNameController.text().isEmpty(), texts().pleaseEnterYourBusinessName()},
        {taxIdController.text().isEmpty(), texts().pleaseEnterYourTaxIdEin()},
        {streetController.text().isEmpty(), texts().pleaseEnterYourStreetName()},
        {houseNumberController.text().isEmpty(), texts().pleaseEnterYourHouseNumber()},
        {postalCodeController.text().isEmpty(), texts().pleaseEnterYourPostalCode()},
        {cityController.text().isEmpty(), texts().pleaseEnterYourCity()},
        {countryController.text().isEmpty(), texts().pleaseEnterYourCountry()},
        {digitsOf(phoneController.text()).size() < 7, texts().pleaseEnterYourBusinessPhone()},
        {businessEmailController.text().isEmpty(), texts().pleaseEnterYourBusinessEmail()},
        {dunsLength != 0 && dunsLength != 9, texts().pleaseEnterValidDuns()},
    };
    for (const auto& [fails, message] : checks) {
        if (fails)
            return message;
    }
    return std::nullopt;
}

void BusinessForm::chooseCountry(const QString& name) const {
    countryController.setText(name);
    if (const Country* country = findCountry(name); country && dialled(phoneController.text()).size() < 5)
        phoneController.setText(country->dialCode);
    taxIdController.clear();
}

QString BusinessForm::countryCode() const {
    return countryNameToCode(countryController.text());
}

QString BusinessForm::address() const {
    QStringList parts{streetController.text(), houseNumberController.text(), postalCodeController.text(),
        cityController.text(), countryController.text()};
    parts.removeAll("");
    return parts.join(", ");
}

Json BusinessForm::record() const {
    return {
        {"business_name", businessNameController.text()},
        {"tax_id", taxIdController.text()},
        {"email", businessEmailController.text()},
        {"phone", phoneController.text()},
        {"street", streetController.text()},
        {"house_number", houseNumberController.text()},
        {"postal_code", postalCodeController.text()},
        {"city", cityController.text()},
        {"country", countryController.text()},
        {"duns_number", dunsController.trimmed()},
    };
}

QString countryNameToCode(const QString& name) {
    if (const Country* country = findCountry(name))
        return country->code;
    return name.size() == 2 ? name.toUpper() : "US";
}

QString getTaxIdHint(const QString& countryName) {
    const Country* country = findCountry(countryName);
    QString mask = country ? taxIdMask(country->code) : QString{};
    return mask.isEmpty() ? "Tax ID" : mask.replace('#', 'X');
}

QString formatTaxId(const QString& typed, const QString& countryCode) {
    static const QRegularExpression others{"[^0-9A-Z]"};
    QString characters = typed.toUpper().remove(others);
    const QString mask = taxIdMask(countryCode);
    if (characters.isEmpty() || mask.isEmpty())
        return characters.left(15);
    if (countryCode == "NL")
        return characters.size() < 10 ? characters : characters.replace(9, 1, 'B').left(mask.size());
    if (countryCode == "CH" && characters.remove("CHE").isEmpty())
        return "CHE-";
    return applyMask(characters, mask);
}

QString formatPhoneNumber(const QString& typed) {
    const QString number = dialled(typed);
    if (!number.startsWith('+'))
        return applyMask(number, "(###) ###-####");
    if (number.startsWith("+1"))
        return applyMask(number, "## (###) ###-####");
    const bool hasShortCode = number.startsWith("+49") || number.startsWith("+44");
    return applyMask(number, hasShortCode ? "### (###) ####-####" : "#### (###) ####-####");
}
