#include "components/addresses/address_rules.h"

#include "services/localization/app_localizations.h"
#include "utils/countries.h"
#include "utils/joining.h"

#include <QRegularExpression>

PostalAddress PostalAddress::normalized() const {
    return {street.trimmed(), houseNumber.trimmed(), postalCode.trimmed(), city.trimmed(), countryToEnglish(country)};
}

QString PostalAddress::line() const {
    const QString beforeCity = joinPresent({joinPresent({street, houseNumber}, " "), postalCode}, ", ");
    return joinPresent({beforeCity + ' ' + city, country}, ", ");
}

QStringList PostalAddress::geocodingQueries() const {
    const QString town = city + ", " + country;
    QStringList queries;
    if (!postalCode.isEmpty())
        queries << street + ' ' + houseNumber + ", " + postalCode + ' ' + town << postalCode + ' ' + town;
    if (!country.isEmpty())
        queries << town;
    return queries;
}

AddressRecord AddressRecord::fromJson(const Json& record) {
    const auto latitude = record["lat"].toNumber();
    const auto longitude = record["lng"].toNumber();
    return {
        .id = record["id"].toInteger(),
        .place =
            {
                .street = record["street"].textOr(),
                .houseNumber = record.first({"house_number", "number"}).textOr(),
                .postalCode = record.first({"zip_code", "postal_code", "zip", "postalCode"}).textOr(),
                .city = record["city"].textOr(),
                .country = record["country"].textOr(),
            },
        .line = record["address"].text(),
        .coordinates = latitude && longitude ? std::optional{Coordinates{*latitude, *longitude}} : std::nullopt,
        .isMain = record["isSelected"].isTrueOrOne(),
    };
}

QString AddressRecord::displayLine() const {
    const QString street = place.street.isEmpty() ? QString{} : joinPresent({place.street, place.houseNumber}, " ");
    const QString composed =
        joinPresent({street, joinPresent({place.postalCode, place.city}, " "), place.country}, ", ");
    if (composed != place.country.trimmed())
        return composed;
    return line ? parseAndFormatAddress(*line) : texts().noAddress();
}

QString parseAndFormatAddress(const QString& text) {
    static const QRegularExpression doubledComma{", ?,"};
    static const QRegularExpression leadingComma{"^, ?"};
    const QString tidy = text.simplified().replace(doubledComma, ",");
    for (const Country& country : Countries::forDelivery()) {
        const QString name = texts().t(country.textKey());
        if (tidy.startsWith(name, Qt::CaseInsensitive))
            return joinPresent({tidy.mid(name.size()).remove(leadingComma), name}, ", ");
    }
    return tidy;
}

QString countryToEnglish(const QString& name) {
    for (const Country& country : Countries::forDelivery()) {
        if (texts().t(country.textKey()) == name.trimmed())
            return country.name;
    }
    return name.trimmed();
}
