#include "components/checkout/items/item_text_rules.h"

#include "services/localization/app_localizations.h"

QString titleOf(const PricedLine& line) {
    const auto variantTitle = line.variant["title"].text();
    return variantTitle ? line.product["name"].textOr(line.name()) + " - " + *variantTitle : line.name();
}

QString formatAddressDisplay(const Json& address) {
    const QString text = address["address"].textOr();
    const QString country = address["country"].textOr();
    if (country.isEmpty())
        return text.isEmpty() ? texts().noAddressProvided() : text;

    QStringList parts = text.split(',');
    for (QString& part : parts)
        part = part.trimmed();
    if (parts.size() > 1 && parts.first().size() > 2 && parts.first().contains(country, Qt::CaseInsensitive))
        return parts.mid(1).join(", ") + ", " + country;
    return text.contains(country, Qt::CaseInsensitive) ? text : text + ", " + country;
}

QString incotermOf(const Json& product) {
    return product["incoterm"].textOr("EXW").toUpper();
}

QString describeIncoterm(const QString& code) {
    using Texts = AppLocalizations;
    static const QMap<QString, QString (Texts::*)() const> descriptions{
        {"EXW", &Texts::exWorksSellerMakesGoodsAvailableAtTheirPre},
        {"FCA", &Texts::freeCarrierSellerDeliversToCarrierAtNamedP},
        {"CPT", &Texts::carriagePaidToSellerPaysFreightToDestinatio},
        {"CIP", &Texts::carriageAndInsurancePaidSellerPaysFreightAn},
        {"DAP", &Texts::deliveredAtPlaceSellerDeliversToNamedDestin},
        {"DPU", &Texts::deliveredAtPlaceUnloadedSellerDeliversAndUn},
        {"DDP", &Texts::deliveredDutyPaidSellerPaysAllCostsToDesti},
        {"FAS", &Texts::freeAlongsideShipSellerDeliversAlongsideVess},
        {"FOB", &Texts::freeOnBoardSellerDeliversGoodsOnBoardVesse},
        {"CFR", &Texts::costAndFreightSellerPaysFreightToDestinatio},
        {"CIF", &Texts::costInsuranceAndFreightSellerPaysFreightAnd},
    };
    return std::invoke(descriptions.value(code, &Texts::standardDeliveryTerms), texts());
}
