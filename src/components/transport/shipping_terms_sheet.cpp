#include "components/money/charge_doubt_view.h"
#include "components/payment/late_fee_view.h"
#include "components/transport/transport_sheets.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;

namespace {

View statCard(Glyph icon, const QString& caption, const QString& value, bool isPositive = false) {
    const QColor accent = isPositive ? argb(0xFF66BB6A) : textColor();
    return OrvantaCard{{.padding = 14, .color = fillColor(0.05)},
        Column{
            {.spacing = 6},
            IconView{icon, 20, accent},
            Text{caption, {.size = 12, .color = hintColor(0.6)}},
            Text{value, {.size = 20, .weight = 800, .color = accent}, oneLine},
        }};
}

struct BusinessField {
    TextController controller;
    QString caption;
    QString hint;
    Glyph icon;
    Qt::InputMethodHints keyboard;
};

/// Payment terms for the shipping: what they mean, then the business that asks for them. Nothing typed is sent.
class ShippingTermsSheet final : public SheetWithResult<bool> {
public:
    ShippingTermsSheet(ShippingTerms terms, BusinessForm form, std::shared_ptr<OrderSession> session,
        std::function<Task<bool>()> onSubmit, std::shared_ptr<OrderCharges> charges, std::function<bool()> isDoubtTold)
        : m_terms(terms),
          m_form(std::move(form)),
          m_session(std::move(session)),
          m_onSubmit(std::move(onSubmit)),
          m_charges(std::move(charges)),
          m_isDoubtTold(std::move(isDoubtTold)) {}

    View build() override { return Pages{m_page, {infoPage(), formPage()}}; }

    bool isSubmitting() const { return m_isSubmitting; }
    /// Ends with the submission under way.
    Task<> submitted() const { return m_submission.task(); }

private:
    QString title() const { return texts().t(m_terms.termDays == 60 ? "net_60" : "net_30"); }

    View infoPage() {
        const int days = m_terms.termDays;
        const QString subtitle =
            days == 60 ? texts().payWithin60DaysFromInvoiceDate() : texts().payWithin30DaysFromInvoiceDate();
        const View overLimit = OrvantaNotice{{
            .icon = Icon::Warning,
            .text = "Over Limit: +" + m_session->money(m_terms.overLimitFee())
                + QString(" (%1%)").arg(QString::number(ShippingTerms::overLimitFeePercent, 'f', 1)),
            .tone = argb(0xFFFF9800),
        }};
        return Column{
            {.spacing = 14, .padding = {20, 20, 20, 24}},
            Text{title(), {.size = 48, .weight = 900}},
            Text{subtitle, bodyMedium().withColor(hintColor(0.6))},
            Expanded{Scroll{Column{
                {.spacing = 12},
                Row{{.spacing = 12},
                    Expanded{statCard(Icon::Calendar, texts().paymentDue(), QString::number(days) + " days")},
                    Expanded{statCard(Icon::Package, texts().t("shipping_cost"), m_session->money(m_terms.amount))}},
                Row{{.spacing = 12},
                    Expanded{statCard(Icon::CurrencyDollar, texts().creditLimit(),
                        m_session->money(ShippingTerms::creditLimit))},
                    Expanded{statCard(Icon::CheckCircle, texts().t("available"),
                        m_session->money(ShippingTerms::creditLimit), true)}},
                lateFeeSteps(days, {"+5% Late Fee", "+15% Total Fee", texts().lawsuitFiled()},
                    texts().whatHappensIfPaymentIsDelayed()),
                when(m_terms.isOverLimit(), overLimit),
                Text{texts().byContinuingYouAgreeToTheseTerms(), bodySmall().withColor(hintColor(0.6))},
            }}},
            OrvantaButton{
                {.label = texts().t("continue"), .onPressed = action(&ShippingTermsSheet::showPage, 1), .width = fill}},
        };
    }

    std::vector<BusinessField> fields() const {
        return {
            {m_form.businessNameController, texts().t("business_name"), texts().enterYourRegisteredBusinessName(),
                Icon::Buildings, {}},
            {m_form.taxIdController, texts().taxIdEin(), texts().taxIdEinHint(), Icon::IdentificationBadge,
                Qt::ImhDigitsOnly},
            {m_form.businessEmailController, texts().businessEmail(), "accounting@company.com", Icon::Envelope,
                Qt::ImhEmailCharactersOnly},
            {m_form.phoneController, texts().businessPhone(), "+1 (555) 123-4567", Icon::Phone,
                Qt::ImhDialableCharactersOnly},
            {m_form.streetController, texts().t("street"), texts().enterStreetName(), Icon::MapPin, {}},
            {m_form.houseNumberController, texts().houseNumber1(), texts().enterHouseNumber(), Icon::House, {}},
            {m_form.postalCodeController, texts().t("postal_code"), texts().enterPostalCode(), Icon::Envelope,
                Qt::ImhDigitsOnly},
            {m_form.cityController, texts().t("city"), texts().enterCity(), Icon::City, {}},
            {m_form.countryController, texts().t("country"), texts().enterCountry(), Icon::Globe, {}},
        };
    }

    View formPage() {
        Views rows;
        for (const BusinessField& field : fields()) {
            rows.push_back(OrvantaTextField{{
                .controller = field.controller,
                .hintText = field.hint,
                .label = field.caption,
                .prefixIcon = field.icon,
                .keyboardType = field.keyboard,
            }});
        }
        const QString terms =
            QString("• Information will be verified with credit bureaus\n• Payment due within %1 days\n"
                    "• Late fees: +5% (1st reminder), +15% total (2nd reminder)\n"
                    "• Subject to approval and credit check")
                .arg(m_terms.termDays);
        return Column{
            {.spacing = 14, .padding = {20, 20, 20, 24}},
            Row{{.spacing = 12},
                OrvantaButton::icon(Icon::ArrowLeft, texts().t("back"), action(&ShippingTermsSheet::showPage, 0),
                    {.size = 44, .isSecondary = true}),
                Expanded{Text{texts().t("business_information"), titleLarge().withWeight(800)}}},
            Expanded{Scroll{Column{
                {.spacing = 14},
                Column{{.spacing = 14}, rows},
                OrvantaNotice{{.title = texts().termsConditions(), .text = terms}},
            }}},
            // Terms that got no finished answer, and that the order read since does not show: they may still be
            // granted, which the buyer hears of until he asks again.
            when(!m_isSubmitting && m_isDoubtTold && m_isDoubtTold(),
                chargeInDoubtNotice(m_charges, RequestKind::Terms)),
            OrvantaButton{{
                .label = texts().submitContinue(),
                .onPressed = enabledIf(!m_isSubmitting, action(&ShippingTermsSheet::submit)),
                .isLoading = m_isSubmitting,
                .width = fill,
            }},
        };
    }

    void showPage(int page) { setState(m_page, page); }

    /// The sheet stays open and busy until the payment has ended; it closes once that went through, or may have, and
    /// stays for another attempt when it was refused.
    Task<> submit() {
        if (m_isSubmitting)
            co_return;
        if (const auto problem = validateShippingBusiness(m_form))
            co_return TopNotification::error(context(), *problem);
        const Busy busy{*this, m_isSubmitting};
        const Completer<> ended;
        m_submission = ended;
        const bool isDone = co_await m_onSubmit();
        ended.complete();
        if (isDone)
            closeWith(true);
    }

    const ShippingTerms m_terms;
    const BusinessForm m_form;
    const std::shared_ptr<OrderSession> m_session;
    const std::function<Task<bool>()> m_onSubmit;
    const std::shared_ptr<OrderCharges> m_charges;
    const std::function<bool()> m_isDoubtTold;
    int m_page = 0;
    bool m_isSubmitting = false;
    Completer<> m_submission;
};

} // namespace

Task<> showShippingTerms(std::shared_ptr<const OrderOwner> owner, ShippingTerms terms, BusinessForm form,
    std::shared_ptr<OrderSession> session, std::function<Task<bool>()> submit, std::function<bool()> isDoubtTold) {
    const auto sheet = std::make_shared<ShippingTermsSheet>(terms, std::move(form), std::move(session),
        std::move(submit), owner->orderCharges(), std::move(isDoubtTold));
    co_await showForOrder(std::move(owner), sheet, {.maxHeightShare = 0.95});
    // A payment under way when the sheet was dismissed runs to its end, and the acceptance waits for it.
    if (sheet->isSubmitting())
        co_await sheet->submitted();
}
