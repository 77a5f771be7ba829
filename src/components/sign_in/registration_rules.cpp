#include "components/sign_in/registration_rules.h"

#include "components/sign_in/credential_rules.h"
#include "services/localization/app_localizations.h"

#include <QRegularExpression>

namespace {

bool matches(const QString& text, const QString& pattern) {
    return QRegularExpression{QRegularExpression::anchoredPattern(pattern)}.match(text).hasMatch();
}

QString withoutSeparators(QString text) {
    static const QRegularExpression separators{R"([\s./()-])"};
    return text.remove(separators);
}

QString firstOf(const QStringList& problems) {
    const auto found = std::ranges::find_if_not(problems, &QString::isEmpty);
    return found == problems.end() ? "" : *found;
}

QString ifBlank(const TextController& field, const QString& problem) {
    return field.trimmed().isEmpty() ? problem : "";
}

std::optional<QString> unlessBlank(const TextController& field) {
    return field.trimmed().isEmpty() ? std::nullopt : std::optional{field.trimmed()};
}

QString phoneProblem(const QString& phone, const Country& country) {
    if (phone.isEmpty())
        return texts().registrationPhoneRequired();
    return internationalPhone(phone, country)
        ? ""
        : texts().registrationInvalidPhoneForCountry(texts().t(country.textKey()));
}

QString taxIdProblem(const QString& taxId, const Country& country) {
    const TaxIdFormat format = TaxIdFormat::of(country);
    return format.accepts(taxId) ? "" : texts().registrationInvalidTaxId(format.label);
}

QString websiteProblem(const QString& website) {
    const bool isFine =
        website.isEmpty() || matches(website.toLower(), R"((https?://)?[^\s./:]+(\.[^\s./:]+)+([:/]\S*)?)");
    return isFine ? "" : texts().registrationInvalidWebsite();
}

} // namespace

TaxIdFormat TaxIdFormat::of(const Country& country) {
    const AppLocalizations& text = texts();
    const QString note = text.registrationTaxGenericNote();
    if (country.code == "US")
        return {text.registrationTaxLabelUs(), text.registrationTaxHintUs(), note, R"(\d{9})"};
    if (country.code == "DE")
        return {text.registrationTaxLabelDe(), text.registrationTaxHintDe(), text.registrationTaxDeNote(),
            R"(DE\d{9}|\d{10,13})"};
    if (country.code == "AT")
        return {text.registrationTaxLabelAt(), text.registrationTaxHintAt(), note, R"(ATU\d{8})"};
    if (country.code == "CH")
        return {text.registrationTaxLabelCh(), text.registrationTaxHintCh(), note, R"(CHE\d{9}(MWST|TVA|IVA|VAT)?)"};
    return {text.registrationTaxLabelDefault(), text.registrationTaxHintDefault(), note, R"([\p{L}\d&+*]{4,20})"};
}

bool TaxIdFormat::accepts(const QString& taxId) const {
    return matches(withoutSeparators(taxId).toUpper(), pattern);
}

std::optional<QString> internationalPhone(const QString& typed, const Country& country) {
    QString number = withoutSeparators(QString{typed}.remove("(0)"));
    if (number.startsWith("00")) {
        number.replace(0, 2, "+");
    } else if (!number.startsWith('+')) {
        // Only Italian numbers keep their leading zero from abroad.
        const bool hasTrunkPrefix = number.startsWith('0') && country.code != "IT";
        number = country.dialCode + number.mid(hasTrunkPrefix ? 1 : 0);
    }
    return matches(number, R"(\+[1-9]\d{7,14})") ? std::optional{number} : std::nullopt;
}

QString RegistrationForm::problemOn(RegistrationStep step) const {
    switch (step) {
    case RegistrationStep::Person:
        return firstOf({ifBlank(firstName, texts().fillAllFields()), ifBlank(lastName, texts().fillAllFields())});
    case RegistrationStep::Credentials:
        return firstOf({
            usernameProblem(username.trimmed()),
            emailProblem(email.trimmed()),
            passwordProblem(password.trimmed()),
            repeatedPasswordProblem(password.trimmed(), repeatedPassword.trimmed()),
        });
    case RegistrationStep::Contact:
        return firstOf({
            phoneProblem(phone.trimmed(), country),
            ifBlank(street, texts().pleaseEnterYourStreetName()),
            ifBlank(houseNumber, texts().pleaseEnterYourHouseNumber()),
            ifBlank(zipCode, texts().pleaseEnterYourPostalCode()),
            ifBlank(city, texts().pleaseEnterYourCity()),
        });
    case RegistrationStep::Business: break;
    }
    return firstOf({taxIdProblem(taxId.trimmed(), country), websiteProblem(website.trimmed())});
}

ApiService::Registration RegistrationForm::toRegistration() const {
    return {
        .name = firstName.trimmed(),
        .email = email.trimmed(),
        .password = password.trimmed(), // As the sign-in will send it.
        .family = lastName.trimmed(),
        .phone = internationalPhone(phone.trimmed(), country),
        .address = QString{"%1 %2, %3 %4, %5"}.arg(street.trimmed(), houseNumber.trimmed(), zipCode.trimmed(),
            city.trimmed(), country.name),
        .username = username.trimmed(),
        .birthdate = birthdate ? std::optional{birthdate->toString(Qt::ISODate)} : std::nullopt,
        .companyName = unlessBlank(companyName),
        .companyWebsite = unlessBlank(website),
        .companyDescription = unlessBlank(description),
        .businessSize = businessSize,
        .country = country.name,
        .taxId = taxId.trimmed(),
        .profileImage = profileImage,
    };
}
