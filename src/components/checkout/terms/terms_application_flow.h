#pragma once

#include "components/checkout/terms/registry_rules.h"
#include "components/payment/business_form_rules.h"

/// The backend's answer to a business that asks for payment terms.
struct BusinessDecision {
    enum class Status { Approved, Pending, Rejected, Failed };

    Status status;
    /// Of a rejection or a failure.
    QString message;
    bool wasEmailSent = false;
};

/// A business's application for payment terms. It lasts as long as the checkout, so nothing typed is lost.
class TermsApplication : public Model {
public:
    explicit TermsApplication(QString accessToken) : m_accessToken(std::move(accessToken)) {}

    Task<> loadWeeklyUsage();
    Task<RegistryCheckResult> checkRegistries() const;
    /// Asks whether the business is approved already, and else has it verified.
    Task<BusinessDecision> submitBusinessInfo();

    BusinessForm form;
    double weeklyNetUsage = 0;
    /// The business as the backend last judged it; null before that.
    Json businessInfo;

private:
    Task<BusinessDecision> verify(Json business);

    QString m_accessToken;
};
