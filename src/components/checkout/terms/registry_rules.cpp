#include "components/checkout/terms/registry_rules.h"

using enum RegistryCheckResult::Match;

namespace {

QString foundText(const Json& reply) {
    const QString name = reply["foundName"].textOr();
    const QString jurisdiction = reply["jurisdiction"].textOr().toUpper();
    if (name.isEmpty())
        return "Your business was confirmed in the registry.";
    return "Found as \"" + name + '"' + (jurisdiction.isEmpty() ? "" : " · " + jurisdiction);
}

QString closestMatchText(const Json& reply, const QString& advice, const QString& withoutMatch) {
    const QString name = reply["foundName"].textOr();
    return name.isEmpty() ? withoutMatch : "Closest registry match:\n\"" + name + "\"\n\n" + advice;
}

QString notFoundText(const Json& reply) {
    QStringList problems;
    if (!reply["einValid"].isTrue())
        problems << "EIN format invalid";
    if (!reply["zipValid"].isTrue())
        problems << "ZIP code not found";
    if (problems.isEmpty())
        return "Business not found in US/EU registries. You may proceed — your application will require manual review.";
    return problems.join(" · ")
        + "\n\nPlease double-check your details. You may still proceed — credit terms will require manual review.";
}

} // namespace

bool RegistryCheckResult::isAutoApproved() const {
    return match == High || match == SmallPrivate || match == Unavailable;
}

QString RegistryCheckResult::confirmLabel() const {
    return match == Medium ? "Yes, place order" : "Proceed (manual review)";
}

RegistryCheckResult readRegistryCheck(const Json& reply) {
    const QString confidence = reply["confidence"].textOr("unavailable");
    if (confidence == "high")
        return {High, "Business verified", foundText(reply)};
    if (confidence == "medium") {
        return {Medium, "Close match found — please confirm",
            closestMatchText(reply, "Is this your company?",
                "A close match was found. Please confirm before proceeding.")};
    }
    if (confidence == "low" && reply["checks"]["smallPrivateFallback"].isTrue()) {
        return {SmallPrivate, "Small private business",
            "Your EIN and ZIP code are valid. Small private businesses are often not in public databases — your order "
            "will be reviewed within 1 business day."};
    }
    if (confidence == "low") {
        return {Low, "Name doesn't match closely",
            closestMatchText(reply, "Check your company name and Tax ID. You may still proceed with manual review.",
                "Low-confidence match. Your order will require manual review before credit terms are granted.")};
    }
    if (confidence == "not_found")
        return {NotFound, "Could not validate business", notFoundText(reply)};
    return {confidence == "unavailable" ? Unavailable : Unknown, "Verification service unavailable",
        "Could not reach verification databases. Your order will be processed but may require manual review."};
}
