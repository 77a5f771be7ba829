#include "components/checkout/items/item_text_rules.h"

#include "services/localization/app_localizations.h"

namespace {

/// As a word of its own, so that "DE" is not found in "Bundesstr." nor "Oman" in "Romanoweg".
bool containsWord(const QString& text, const QString& word) {
    const auto isBoundary = [&](qsizetype at) { return at < 0 || at >= text.size() || !text[at].isLetterOrNumber(); };
    for (qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
        at = text.indexOf(word, at + 1, Qt::CaseInsensitive)) {
        if (isBoundary(at - 1) && isBoundary(at + word.size()))
            return true;
    }
    return false;
}

} // namespace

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
    if (parts.size() > 1 && parts.first().size() > 2 && containsWord(parts.first(), country))
        return parts.mid(1).join(", ") + ", " + country;
    return containsWord(text, country) ? text : text + ", " + country;
}

QString incotermOf(const Json& product) {
    const QString code = product["incoterm"].textOr().trimmed().toUpper();
    return code.isEmpty() ? "EXW" : code;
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
