#include "components/wallet/add_payment_method_sheet.h"

#include "components/payment/saved_method_view.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/orvanta_slider.h"

using namespace OrvantaTheme;

namespace {

Task<Json> send(NewMethodRequest request) {
    if (const auto* card = std::get_if<ApiService::Card>(&request))
        co_return co_await ApiService::saveCard(*card);
    if (const auto* sepa = std::get_if<ApiService::SepaAccount>(&request))
        co_return co_await ApiService::saveSepaAccount(*sepa);
    co_return co_await ApiService::saveAchAccount(std::get<ApiService::AchAccount>(request));
}

} // namespace

View AddPaymentMethodSheet::build() {
    // The face follows every entry but the security code, which it never shows.
    for (const TextController& field : {m_form.cardNumber, m_form.expiry, m_form.cardholderName, m_form.iban,
             m_form.sepaHolder, m_form.routing, m_form.accountNumber, m_form.accountHolder})
        watch(field);
    const int selected = static_cast<int>(std::ranges::find(methodKinds, m_form.kind) - methodKinds.begin());
    return Scroll{Column{
        {.spacing = 18, .padding = {8, 8, 8, 20}},
        Text{texts().addPaymentMethod(), {.size = 24, .weight = 800, .letterSpacing = -0.5}},
        OrvantaSliderExpanded{{
            .options = {texts().cardTab(), texts().sepaTab(), texts().achTab(), texts().wireTab()},
            .selectedIndex = selected,
            .onChanged = action(&AddPaymentMethodSheet::selectKind),
        }},
        SavedMethodFace{m_form.preview(), SavedMethodStyle::ofPaymentMethods()},
        buildForm(),
        OrvantaButton{{
            .label = texts().savePaymentMethod(),
            .onPressed = enabledIf(!m_isSaving, action(&AddPaymentMethodSheet::savePaymentMethod)),
            .isLoading = m_isSaving,
            .width = fill,
            .height = 50,
        }},
    }};
}

View AddPaymentMethodSheet::buildForm() {
    return Column{
        {.spacing = 14},
        methodFieldsView(m_form.fields(), m_form.kind == MethodKind::Card ? std::optional{12.0} : std::nullopt),
        when(m_form.kind == MethodKind::Wire,
            OrvantaNotice{{.icon = Icon::Info, .text = texts().wireTransferForLargePaymentsOnlyProcessingM()}}),
    };
}

Task<> AddPaymentMethodSheet::savePaymentMethod() {
    if (m_isSaving)
        co_return;
    const Busy busy{*this, m_isSaving};
    QString problem;
    if (const auto refused = m_form.problem()) {
        problem = *refused;
    } else {
        try {
            const Json reply = co_await send(m_form.request());
            if (!reply["success"].isTrue())
                problem = reply["message"].string().value_or(texts().failedSavePayment());
        } catch (const Failure& failure) {
            problem = failure.message();
        }
    }
    if (!mounted())
        co_return;
    if (!problem.isEmpty())
        co_return TopNotification::error(context(), problem);
    TopNotification::success(context(), texts().paymentMethodSaved());
    m_onSaved();
    close();
}
