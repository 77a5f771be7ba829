#include "utils/countries.h"

namespace {

Country countryOf(const QString& code) {
    static const Country table[] = {
        {"AT", "Austria", "+43"},
        {"AU", "Australia", "+61"},
        {"BE", "Belgium", "+32"},
        {"BG", "Bulgaria", "+359"},
        {"CA", "Canada", "+1"},
        {"CH", "Switzerland", "+41"},
        {"CY", "Cyprus", "+357"},
        {"CZ", "Czech Republic", "+420"},
        {"DE", "Germany", "+49"},
        {"DK", "Denmark", "+45"},
        {"EE", "Estonia", "+372"},
        {"ES", "Spain", "+34"},
        {"FI", "Finland", "+358"},
        {"FR", "France", "+33"},
        {"GB", "United Kingdom", "+44"},
        {"GR", "Greece", "+30"},
        {"HR", "Croatia", "+385"},
        {"HU", "Hungary", "+36"},
        {"IE", "Ireland", "+353"},
        {"IT", "Italy", "+39"},
        {"JP", "Japan", "+81"},
        {"LT", "Lithuania", "+370"},
        {"LU", "Luxembourg", "+352"},
        {"LV", "Latvia", "+371"},
        {"MT", "Malta", "+356"},
        {"MX", "Mexico", "+52"},
        {"NL", "Netherlands", "+31"},
        {"NO", "Norway", "+47"},
        {"NZ", "New Zealand", "+64"},
        {"PL", "Poland", "+48"},
        {"PT", "Portugal", "+351"},
        {"RO", "Romania", "+40"},
        {"RU", "Russia", "+7"},
        {"SE", "Sweden", "+46"},
        {"SG", "Singapore", "+65"},
        {"SI", "Slovenia", "+386"},
        {"SK", "Slovakia", "+421"},
        {"US", "United States", "+1"},
    };
    return *std::ranges::find(table, code, &Country::code);
}

QList<Country> countriesOf(const QString& codes) {
    QList<Country> countries;
    for (const QString& code : codes.split(' '))
        countries << countryOf(code);
    return countries;
}

} // namespace

QString Country::flag() const {
    QString flag;
    for (const QChar letter : code)
        flag += QStringView{QChar::fromUcs4(U'\U0001F1E6' + letter.unicode() - 'A')};
    return flag;
}

const QList<Country>& Countries::forPhone() {
    static const auto countries = countriesOf(
        "US CA MX GB AT BE BG HR CY CZ DK EE FI FR DE GR HU IE IT LV LT LU MT NL NO PL PT RO SK SI ES SE CH RU");
    return countries;
}

const QList<Country>& Countries::forBusiness() {
    static const auto countries = countriesOf("US DE GB FR ES IT NL BE AT CH PL SE NO DK FI CA AU NZ JP SG");
    return countries;
}

const QList<Country>& Countries::forDelivery() {
    static const auto countries = countriesOf(
        "US CA MX DE AT CH GB FR IT ES PT NL BE PL RU SE NO DK FI IE LU GR CZ HU RO BG HR SK SI EE LV LT MT CY");
    return countries;
}

QStringList Countries::namesForAddress() {
    QStringList names{"Other", "Ukraine"};
    for (const Country& country : forPhone())
        names << country.name;
    names.sort();
    return names;
}

PhoneNumber Countries::splitPhone(const QString& phone) {
    for (const Country& country : forPhone()) {
        if (phone.startsWith(country.dialCode))
            return {country.dialCode, phone.mid(country.dialCode.size())};
    }
    return {"+49", phone};
}
