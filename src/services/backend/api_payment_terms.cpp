#include "services/backend/api_replies.h"

namespace ApiService {
namespace {

Json readVirtualAccount(const Response& response) {
    const QString fallback = QString("Virtual account error: %1").arg(response.status);
    const Json reply = judge(response, {.fallback = fallback, .textKeys = {"error"}, .acceptsCreated = true});
    if (!reply["success"].isTrue())
        throw Failure{reply["error"].textOr("Virtual account generation failed")};
    return reply;
}

Json eligibilityFailure(const QString& message) {
    return {{"success", false}, {"eligible", false}, {"status", "error"}, {"message", message}};
}

Json registryFailure(const char* confidence) {
    return {{"success", false}, {"confidence", confidence}};
}

} // namespace

Task<Json> getPaymentTermsStatus() {
    const Call call{Get, "/payment-methods/terms/status", bearerRequired()};
    return orDefault(call, {{"success", false}, {"enabled", false}});
}

Task<Json> generateVirtualAccount(QString token, VirtualAccountRequest request) {
    const Json body{
        {"payment_type", request.paymentType},
        {"business_name", request.businessName},
        {"business_email", request.businessEmail},
        {"country", request.country},
    };
    const Call call{Post, "/stripe/generate-virtual-account", bearerGiven(token), body, standardTimeout};
    return raisingWithPrefix("Virtual account generation failed: ", call, readVirtualAccount);
}

Task<Json> checkBusinessEligibility(QString token, QString taxId, QString businessPhone) {
    const Json body = withoutNulls({{"tax_id", taxId}, {"business_phone", unlessEmpty(businessPhone)}});
    const auto read = [](const Response& response) {
        return response.status == 200 ? objectOf(response) : eligibilityFailure("Failed to check business eligibility");
    };
    return attempt({Post, "/stripe/check-business-eligibility", bearerGiven(token), body, standardTimeout}, read,
        [](const Failure& failure) { return eligibilityFailure(networkErrorPrefix + quote(failure)); });
}

Task<Json> submitBusinessVerification(QString token, BusinessVerificationRequest request) {
    const Json body = withoutNulls({
        {"businessName", request.businessName},
        {"taxId", request.taxId},
        {"street", request.street},
        {"houseNumber", request.houseNumber},
        {"postalCode", request.postalCode},
        {"city", request.city},
        {"state", ""},
        {"country", request.country},
        {"businessPhone", request.businessPhone},
        {"businessEmail", request.businessEmail},
        {"dunsNumber", unlessEmpty(request.dunsNumber)},
    });
    const Call call{Post, "/stripe/submit-business-verification", bearerGiven(token), body, standardTimeout};
    return orFailureReply(call, [](const Response& response) {
        return isOkOrCreated(response) ? objectOf(response) : failureReply("Failed to submit business verification");
    });
}

Task<Json> verifyBusinessRealtime(RegistryCheckRequest request) {
    const Json body = withoutNulls({
        {"businessName", request.businessName},
        {"taxId", unlessEmpty(request.taxId)},
        {"postalCode", unlessEmpty(request.postalCode)},
        {"city", unlessEmpty(request.city)},
        {"country", request.country},
        {"dunsNumber", unlessEmpty(request.dunsNumber)},
    });
    const auto read = [](const Response& response) {
        return response.status == 200 ? objectOf(response) : registryFailure("not_found");
    };
    return attempt({.method = Post, .path = "/stripe/verify-business-realtime", .body = body, .timeout = 20s}, read,
        [](const Failure&) { return registryFailure("unavailable"); });
}

Task<Json> getMonthlyPaymentTermsUsage(QString token) {
    const Call call{Get, "/stripe/monthly-payment-terms-usage", bearerGiven(token), noBody, standardTimeout};
    return orDefault(call, {{"success", true}, {"total_usage", 0.0}, {"limit", 75000.0}});
}

Task<> schedulePaymentReminder(QString token, PaymentReminderRequest request) {
    const Json body{
        {"order_id", request.orderId},
        {"customer_email", request.customerEmail},
        {"business_name", request.businessName},
        {"total_amount", request.totalAmount},
        {"due_date", request.dueDate.toString(Qt::ISODateWithMs)},
        {"reminder_date", request.reminderDate.toString(Qt::ISODateWithMs)},
    };
    return ignoringOutcome({Post, "/stripe/schedule-payment-reminder", bearerGiven(token), body, standardTimeout});
}

} // namespace ApiService
