#include "components/checkout/terms/terms_application_flow.h"

#include "platform/log.h"
#include "services/backend/api_service.h"
#include "services/localization/app_localizations.h"
#include "services/localization/client_texts.h"

using enum BusinessDecision::Status;

Task<> TermsApplication::loadWeeklyUsage() {
    const Json reply = co_await ApiService::getMonthlyPaymentTermsUsage(m_accessToken);
    if (reply["success"].isTrue())
        setState(weeklyNetUsage, reply["total_usage"].toNumber().value_or(0));
}

Task<RegistryCheckResult> TermsApplication::checkRegistries() const {
    // Without the business's name.
    Log::line("🔍", "Realtime business registry check");
    co_return readRegistryCheck(co_await ApiService::verifyBusinessRealtime({
        .businessName = form.businessNameController.text(),
        .taxId = form.taxIdController.text(),
        .postalCode = form.postalCodeController.text(),
        .city = form.cityController.text(),
        .country = form.countryCode(),
        .dunsNumber = form.dunsController.text(),
    }));
}

Task<BusinessDecision> TermsApplication::submitBusinessInfo() {
    const Json business = form.record();
    const Json reply = co_await ApiService::checkBusinessEligibility(m_accessToken, business["tax_id"].textOr(),
        business["phone"].textOr());
    if (reply["status"] != "approved")
        co_return co_await verify(business);

    const Json known = reply["business"];
    if (!known.isObject())
        co_return {Failed, ClientTexts::approvalNamesNoBusiness()};
    businessInfo = business.merged({
        {"business_name", known["business_name"]},
        {"tax_id", known["tax_id"]},
        {"verification_status", "approved"},
    });
    co_return {Approved};
}

Task<BusinessDecision> TermsApplication::verify(Json business) {
    const auto value = [&](const char* key) { return business[key].textOr(); };
    const Json reply = co_await ApiService::submitBusinessVerification(m_accessToken,
        {
            .businessName = value("business_name"),
            .taxId = value("tax_id"),
            .street = value("street"),
            .houseNumber = value("house_number"),
            .postalCode = value("postal_code"),
            .city = value("city"),
            .country = countryNameToCode(value("country")),
            .businessPhone = value("phone"),
            .businessEmail = value("email"),
            .dunsNumber = value("duns_number"),
        });
    if (!reply["success"].isTrue())
        co_return {Failed, reply["message"].textOr(texts().failedToSubmitVerification())};

    const QString status = reply["status"].textOr();
    businessInfo = business.set("verification_status", status);
    if (status == "rejected")
        co_return {Rejected, reply["message"].textOr("Business verification rejected."), reply["email_sent"].isTrue()};
    co_return {status == "approved" ? Approved : Pending};
}
