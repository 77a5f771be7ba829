#include "components/account/profile_rules.h"

#include "utils/joining.h"

namespace {

using OptionalText = std::optional<QString>;

QString stringAt(const Json& record, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (const auto text = record[key].string())
            return *text;
    }
    return {};
}

OptionalText unlessEmpty(const QString& text) {
    return text.trimmed().isEmpty() ? OptionalText{} : text.trimmed();
}

/// The day as it is written: converting a timestamp to local time could move the birthday.
std::optional<QDate> birthdateOf(const Json& value) {
    const QDate date = QDate::fromString(value.string().value_or("").left(10), Qt::ISODate);
    return date.isValid() ? std::optional{date} : std::nullopt;
}

OptionalText buildComposedAddress(const ProfileForm& form) {
    const QString streetLine = joinPresent({form.street, form.houseNumber}, " ");
    return unlessEmpty(joinPresent({form.country, form.city, streetLine, form.postalCode}, ", "));
}

/// The form shows a dial code even where the stored phone has none, or one that is not listed. That is no edit.
OptionalText phoneToSend(const ProfileForm& form) {
    const PhoneNumber shown = Countries::splitPhone(form.storedPhone);
    const QString number = form.phone.number.trimmed();
    if (form.storedPhone.isEmpty() && number.isEmpty())
        return std::nullopt;
    if (form.phone.dialCode == shown.dialCode && number == shown.number.trimmed())
        return form.storedPhone;
    return number.isEmpty() || number.startsWith('+') ? number : form.phone.dialCode + number;
}

} // namespace

ProfileForm ProfileForm::fromRecord(const Json& user) {
    ProfileForm form{
        .username = stringAt(user, {"username"}),
        .firstName = stringAt(user, {"firstname", "first_name"}),
        .lastName = stringAt(user, {"lastname", "last_name"}),
        .email = stringAt(user, {"email"}),
        .phone = Countries::splitPhone(stringAt(user, {"phone"})),
        .storedPhone = stringAt(user, {"phone"}),
        .birthdate = birthdateOf(user["birthdate"]),
        .profileImage = unlessEmpty(stringAt(user, {"profilePic", "profile_image"})),
        .street = user["street"].textOr(),
        .houseNumber = user.first({"house_number", "houseNumber"}).textOr(),
        .postalCode = user.first({"postal_code", "postalCode"}).textOr(),
        .city = user["city"].textOr(),
        .country = user.first({"country", "business_country"}).textOr(),
        .businessName = user.first({"businessName", "business_company"}).textOr(),
        .businessDescription = user["businessDescription"].textOr(),
        .businessSize = user["business_size"].textOr(),
        .businessCountry = user.first({"business_country", "country"}).textOr(),
    };
    if (form.firstName.isEmpty() && form.lastName.isEmpty()) {
        const QString name = stringAt(user, {"name"});
        form.firstName = name.section(' ', 0, 0);
        form.lastName = name.section(' ', 1);
    }
    return form;
}

bool ProfileForm::hasRequiredValues() const {
    return unlessEmpty(username) && unlessEmpty(firstName) && unlessEmpty(lastName) && unlessEmpty(email);
}

ApiService::ProfileUpdate ProfileForm::toUpdate() const {
    return {
        .username = username.trimmed(),
        .name = joinPresent({firstName, lastName}, " "),
        .email = email.trimmed(),
        .phone = phoneToSend(*this),
        .birthdate = birthdate ? birthdate->toString(Qt::ISODate) : OptionalText{},
        .profileImage = profileImage,
        .address = buildComposedAddress(*this),
        .street = unlessEmpty(street),
        .houseNumber = unlessEmpty(houseNumber),
        .postalCode = unlessEmpty(postalCode),
        .city = unlessEmpty(city),
        .country = unlessEmpty(country),
        .businessName = unlessEmpty(businessName),
        .businessDescription = unlessEmpty(businessDescription),
        .businessSize = unlessEmpty(businessSize),
        .businessCountry = unlessEmpty(businessCountry),
    };
}

ProfileEditResult resultOf(const ApiService::ProfileUpdate& update) {
    return {
        {"name", update.name},
        {"email", update.email},
        {"phone", update.phone},
        {"birthdate", update.birthdate},
        {"address", update.address},
        {"street", update.street.value_or("")},
        {"house_number", update.houseNumber.value_or("")},
        {"postal_code", update.postalCode.value_or("")},
        {"city", update.city.value_or("")},
        {"country", update.country.value_or("")},
        {"businessName", update.businessName.value_or("")},
        {"businessDescription", update.businessDescription.value_or("")},
        {"business_size", update.businessSize.value_or("")},
        {"business_country", update.businessCountry.value_or("")},
    };
}
