#pragma once

#include "components/checkout/road_sheet.h"
#include "components/checkout/terms/terms_view.h"

/// Leads a business to an order on payment terms: the terms, its details, and a review from which it is checked.
class NetPaymentSheetContent final : public RoadSheet {
public:
    NetPaymentSheetContent(CheckoutParts parts, PaymentMethod method) : RoadSheet(std::move(parts)), m_method(method) {}

    View build() override;

private:
    enum Page { Overview, Form, Review };
    enum class BizVerifyUIState { Idle, Loading, AutoApproved, NeedsConfirm, Confirmed };

    TermsOffer currentOffer() const;

    View buildOverviewPage(const TermsOffer& offer);
    View buildBusinessFormPage(int termDays);
    View buildReviewPage(const TermsOffer& offer);
    View buildSettlementChoice();
    View buildVerification();

    void goToPage(Page page);
    void continueToReview();
    void chooseSettlement(SettlementType type);
    void editDetails();
    void resetVerification();
    bool validateBusinessInfo();
    Task<> runVerification();
    Task<> confirmMatch();
    /// Orders only if the invoice still comes to what the buyer saw when asking for it.
    Task<> submitBusinessInfo(double agreedTotal);
    Task<> placeOrders(bool isApproved);

    PaymentMethod m_method;
    Page m_currentPage = Overview;
    BizVerifyUIState m_verifyState = BizVerifyUIState::Idle;
    std::optional<RegistryCheckResult> m_verifyResult;
    std::optional<SettlementType> m_settlementType;
};
