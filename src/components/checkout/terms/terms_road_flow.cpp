#include "components/checkout/terms/terms_road_flow.h"

#include "components/checkout/purchase/order_rules.h"
#include "services/backend/api_service.h"

namespace {

/// After the order, for both terms.
constexpr int reminderDays = 25;

/// The reply's type decides, not the one that was asked for.
Json accountKeys(const Json& reply) {
    const auto text = [&](const char* key, const char* fallback = "") {
        const Json value = reply[key].orElse(fallback);
        if (!value.isString())
            throw Failure{"The virtual account has an unexpected form", Failure::Kind::Format};
        return value;
    };
    const Json keys{{"payment_system", text("type", "ach")}, {"account_holder", text("account_holder")}};
    if (reply["type"] == "sepa")
        return keys.merged({{"virtual_iban", text("iban")}, {"virtual_bic", text("bic")}});
    return keys.merged({{"virtual_account_number", text("account_number")},
        {"virtual_routing_number", text("routing_number")}});
}

Json lateFeeSchedule(int termDays) {
    const auto step = [](int day, int feePercent, const char* action) {
        return Json{{"day", day}, {"fee_percent", feePercent}, {"action", action}};
    };
    return {
        {"first_reminder", step(termDays, 5, "First Reminder")},
        {"account_suspended", step(termDays + 2, 15, "Account Suspended")},
        {"legal_action", step(termDays + 4, 0, "Legal Action - Lawsuit")},
    };
}

} // namespace

TermsRoad::TermsRoad(const CheckoutParameters& checkout, Terms terms)
    : Road(checkout), m_terms(std::move(terms)), m_termDays(termDaysOf(m_terms.method).value()) {}

Task<> TermsRoad::prepare(Quote quote) {
    m_limit = {.total = quote.total(), .weeklyUsage = m_terms.weeklyUsage};
    const bool isSepa = m_terms.settlementType == SettlementType::Sepa;
    m_accountKeys = accountKeys(co_await ApiService::generateVirtualAccount(m_accessToken,
        {
            .paymentType = isSepa ? "sepa" : "ach",
            .businessName = m_terms.businessInfo["business_name"].textOr(),
            .businessEmail = m_terms.businessInfo["email"].textOr(),
            .country = isSepa ? "DE" : "US",
        }));
}

Json TermsRoad::nextOrderRecord(const Receipt& receipt) {
    m_orderTime = Clock::now();
    const double feeShare = m_limit.feeShare(receipt.nextLine().total());
    return unpaidOrderRecord(receipt.nextLine(), m_terms.method, m_terms.isApproved ? "confirmed" : "pending", feeShare)
        .set("payment_terms_details", paymentTermsDetails(feeShare));
}

Json TermsRoad::paymentTermsDetails(double feeShare) const {
    const auto day = [this](int number) { return backendDate(daysAfter(m_orderTime, number)); };
    const Json details{
        {"term_days", m_termDays},
        {"due_date", day(m_termDays)},
        {"reminder_date", day(reminderDays)},
        {"first_late_fee_date", day(m_termDays)},
        {"second_late_fee_date", day(m_termDays + 2)},
        {"legal_action_date", day(m_termDays + 4)},
        {"business_info", m_terms.businessInfo},
        {"over_limit_fee", feeShare},
        {"is_over_limit", m_limit.exceedsLimit()},
    };
    return details.merged(m_accountKeys).set("late_fee_schedule", lateFeeSchedule(m_termDays));
}

Task<> TermsRoad::announce(PricedLine line, QString orderId) {
    return ApiService::schedulePaymentReminder(m_accessToken,
        {
            .orderId = orderId,
            .customerEmail = m_user["email"].textOr(),
            .businessName = m_terms.businessInfo["business_name"].textOr(),
            .totalAmount = line.total() + m_limit.feeShare(line.total()),
            .dueDate = daysAfter(m_orderTime, m_termDays),
            .reminderDate = daysAfter(m_orderTime, reminderDays),
        });
}

Task<> TermsRoad::showResult(std::shared_ptr<PurchasePresenter> presenter, Receipt receipt) {
    return presenter->showInvoice(receipt,
        {m_termDays, daysAfter(Clock::now(), m_termDays), m_terms.isApproved, m_limit});
}

QString TermsRoad::successText(const Receipt& receipt) const {
    const QString count = QString::number(receipt.orderIds.size());
    return m_terms.isApproved ? count + " orders created and marked as paid."
                              : count + QString(" orders created! Invoice due in %1 days.").arg(m_termDays);
}

QString TermsRoad::failureText(const Failure& failure) const {
    return (m_accountKeys.isNull() ? "Error: " : "Error creating Payment Terms order: ") + failure.text();
}
