#include "components/checkout/terms/net_payment_sheet.h"

#include "components/checkout/terms/verification_view.h"
#include "components/payment/business_form_view.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/result_sheet.h"
#include "services/design/step_indicator.h"
#include "services/localization/client_texts.h"

using namespace OrvantaTheme;

namespace {

View page(View header, View body, View footer) {
    return Column{
        {.spacing = 12},
        std::move(header),
        Expanded{Scroll{{.padding = {6, 0}}, std::move(body)}},
        Padding{{6, 0}, std::move(footer)},
    };
}

View mainButton(const QString& label, Callback onPressed) {
    return OrvantaButton{{.label = label, .onPressed = std::move(onPressed), .width = fill, .height = 56}};
}

Task<> showVerificationRejectedDialog(BusinessDecision rejection) {
    const auto describe = [rejection](Callback close) { return rejectionView(rejection, close); };
    return OrvantaBottomSheet::show(std::make_shared<ResultSheet>(describe), {.isDismissible = false});
}

} // namespace

TermsOffer NetPaymentSheetContent::currentOffer() const {
    return {m_method, purchase().basket->quote(), m_parts.terms->weeklyNetUsage};
}

View NetPaymentSheetContent::build() {
    // The figures follow the loads, so that the fee that is shown is the fee that is charged.
    watch(*purchase().basket);
    watch(*m_parts.terms);
    const TermsOffer offer = currentOffer();
    return Column{
        {.spacing = 16},
        Padding{{6, 4}, StepIndicator{{.labels = QStringList(3), .current = m_currentPage}}},
        Expanded{SlidingPager{
            {.index = m_currentPage},
            {buildOverviewPage(offer), buildBusinessFormPage(offer.termDays()), buildReviewPage(offer)},
        }},
    };
}

View NetPaymentSheetContent::buildOverviewPage(const TermsOffer& offer) {
    const View footer = Column{
        {.spacing = 8},
        Text{texts().byContinuingYouAgreeToTheseTerms(), bodySmall(), centered},
        mainButton(texts().continueButton(), action(&NetPaymentSheetContent::goToPage, Form)),
    };
    return page({}, termsOverview(offer), footer);
}

View NetPaymentSheetContent::buildBusinessFormPage(int termDays) {
    const View header = Row{
        {.spacing = 10, .padding = {6, 0}},
        OrvantaButton::icon(Icon::ArrowLeft, texts().back(), action(&NetPaymentSheetContent::goToPage, Overview),
            {.isSecondary = true}),
        Text{texts().businessInformation(), titleLarge()},
    };
    const QStringList conditions{texts().termsInfoVerified(), texts().termsInfoDue(termDays), texts().termsInfoLate(),
        texts().termsInfoSubject()};
    const View body = Column{
        {.spacing = 18},
        BusinessFormView{m_parts.terms->form},
        OrvantaNotice{{.title = texts().termsConditions(), .text = conditions.join('\n')}},
    };
    return page(header, body, mainButton(texts().continueButton(), action(&NetPaymentSheetContent::continueToReview)));
}

View NetPaymentSheetContent::buildReviewPage(const TermsOffer& offer) {
    return page({}, termsReview(offer, m_parts.terms->form, m_settlementType, buildSettlementChoice()),
        buildVerification());
}

View NetPaymentSheetContent::buildSettlementChoice() {
    const auto option = [this](SettlementType type, const QString& label) {
        const bool isChosen = m_settlementType == type;
        return OrvantaButton{{
            .label = label,
            .onPressed = action(&NetPaymentSheetContent::chooseSettlement, type),
            .isSecondary = !isChosen,
            .width = fill,
            .height = 44,
            // A secondary button has no fill in the dark theme, and at first neither of these is chosen.
            .backgroundColor = isChosen ? QColor{} : fillColor(0.08),
        }};
    };
    return Row{
        {.spacing = 10},
        option(SettlementType::Ach, texts().achTab()),
        option(SettlementType::Sepa, texts().sepaTab()),
    };
}

View NetPaymentSheetContent::buildVerification() {
    using enum BizVerifyUIState;
    const bool isFree = !purchase().isProcessing();
    const VerifyActions actions{
        .onEdit = action(&NetPaymentSheetContent::editDetails),
        .onConfirm = enabledIf(isFree, action(&NetPaymentSheetContent::confirmMatch)),
        .isConfirmed = m_verifyState == Confirmed,
    };
    const View editLink = OrvantaTap{
        action(&NetPaymentSheetContent::goToPage, Form),
        Text{"Edit business information", {.size = 13, .color = hintColor(0.6), .isUnderlined = true}},
    };
    return Column{
        {.spacing = 10},
        when(m_verifyState == Loading, registryProgress()),
        m_verifyResult ? verifyResultCard(*m_verifyResult, actions) : View{},
        when(m_verifyState == Idle,
            mainButton(texts().verifyAndPlaceOrder(),
                enabledIf(isFree, action(&NetPaymentSheetContent::runVerification)))),
        when(m_verifyState == AutoApproved || m_verifyState == Confirmed,
            OrvantaButton{{.label = texts().placingOrder(), .isLoading = true, .width = fill, .height = 56}}),
        when(m_verifyState == Idle || m_verifyState == NeedsConfirm, Center{editLink}),
    };
}

void NetPaymentSheetContent::goToPage(Page page) {
    setState(m_currentPage, page);
}

void NetPaymentSheetContent::continueToReview() {
    if (validateBusinessInfo())
        goToPage(Review);
}

void NetPaymentSheetContent::chooseSettlement(SettlementType type) {
    setState(m_settlementType, type);
}

void NetPaymentSheetContent::editDetails() {
    resetVerification();
    goToPage(Form);
}

void NetPaymentSheetContent::resetVerification() {
    m_verifyResult.reset();
    setState(m_verifyState, BizVerifyUIState::Idle);
}

bool NetPaymentSheetContent::validateBusinessInfo() {
    const auto problem = m_parts.terms->form.validateBusinessInfo();
    if (problem)
        TopNotification::error(context(), *problem);
    return !problem;
}

Task<> NetPaymentSheetContent::runVerification() {
    using enum BizVerifyUIState;
    if (m_verifyState != Idle)
        co_return;
    if (!m_settlementType)
        co_return TopNotification::error(context(), "Please choose ACH or SEPA for Net invoice settlement.");
    const double agreedTotal = currentOffer().invoiceTotal();
    setState(m_verifyState, Loading);
    m_verifyResult = co_await m_parts.terms->checkRegistries();
    setState(m_verifyState, m_verifyResult->isAutoApproved() ? AutoApproved : NeedsConfirm);
    if (m_verifyState == AutoApproved && isOpen())
        co_await submitBusinessInfo(agreedTotal);
}

Task<> NetPaymentSheetContent::confirmMatch() {
    if (m_verifyState != BizVerifyUIState::NeedsConfirm)
        co_return;
    setState(m_verifyState, BizVerifyUIState::Confirmed);
    co_await submitBusinessInfo(currentOffer().invoiceTotal());
}

Task<> NetPaymentSheetContent::submitBusinessInfo(double agreedTotal) {
    using enum BusinessDecision::Status;
    if (!validateBusinessInfo() || !purchase().admitsRoad(*m_parts.presenter))
        co_return resetVerification();
    std::optional<Purchase::Check> check{purchase()};
    const BusinessDecision decision = co_await m_parts.terms->submitBusinessInfo();
    check.reset();
    if (!purchase().isBuyerSignedIn())
        co_return;
    if (decision.status == Failed) {
        TopNotification::error(context(), decision.message);
        co_return resetVerification();
    }
    if (decision.status == Rejected) {
        close();
        co_await Clock::delay(240ms);
        // The buyer may have signed out during the pause as well.
        if (purchase().isBuyerSignedIn())
            co_await showVerificationRejectedDialog(decision);
        co_return;
    }
    // Shipping costs or the week's usage may have loaded during the checks.
    if (currentOffer().invoiceTotal() != agreedTotal) {
        TopNotification::error(context(), ClientTexts::totalChangedNoOrder());
        co_return resetVerification();
    }
    close();
    co_await placeOrders(decision.status == Approved);
}

Task<> NetPaymentSheetContent::placeOrders(bool isApproved) {
    const TermsRoad::Terms terms{
        .method = m_method,
        .settlementType = m_settlementType.value(),
        .businessInfo = m_parts.terms->businessInfo,
        .isApproved = isApproved,
        .weeklyUsage = m_parts.terms->weeklyNetUsage,
    };
    return purchase().buy(std::make_shared<TermsRoad>(purchase().parameters, terms), m_parts.presenter);
}
