#include "components/checkout/transfer/transfer_sheet.h"

#include "components/checkout/transfer/transfer_view.h"
#include "platform/log.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/sheet_header.h"

View TransferSheet::build() {
    watch(*purchase().basket);
    const Quote quote = purchase().basket->quote();
    const TransferTexts transfer = transferTexts(m_method);
    const View body = m_account
        ? validatedAccountView(*m_account, m_holderNameController.text(), quote.formatCurrency(quote.total()))
              .keyed("account")
        : buildForm();
    return Column{
        {.spacing = 20, .padding = {6, 4, 6, 0}},
        SheetHeader{{.icon = transfer.icon, .title = transfer.title, .subtitle = transfer.subtitle}},
        Expanded{Scroll{body}},
        m_account ? buildConfirmButton() : buildValidateButton(),
    };
}

View TransferSheet::buildValidateButton() {
    return OrvantaButton{{
        .label = texts().validateAccount(),
        .onPressed = enabledIf(!purchase().isProcessing(), action(&TransferSheet::validateAccount)),
        .isLoading = m_isValidating,
        .width = fill,
    }};
}

View TransferSheet::buildConfirmButton() {
    const QString label = transferTexts(m_method).confirmLabel;
    const Callback onPressed = enabledIf(!purchase().isProcessing(), action(&TransferSheet::confirm));
    // It takes the place of "Validate Account", so the second half of a double click on that must not order.
    return Animated{
        {.from = 0, .to = 1, .transition = {500ms}},
        [=](double readiness) {
            return OrvantaButton{{.label = label, .onPressed = enabledIf(readiness == 1, onPressed), .width = fill}};
        },
    };
}

View TransferSheet::buildForm() const {
    const TransferTexts transfer = transferTexts(m_method);
    const View timing =
        OrvantaNotice{{.icon = Icon::Clock, .title = texts().processingTime(), .text = transfer.processingTime}};
    const View holder = Column{
        OrvantaSectionHeader{{.title = transfer.holderHeading}},
        OrvantaTextField{
            {.controller = m_holderNameController, .hintText = texts().holderSample(), .enabled = !m_isValidating}},
    };
    return Column{{.spacing = 20}, m_method == PaymentMethod::Ach ? Views{holder, timing} : Views{timing, holder}};
}

Task<> TransferSheet::validateAccount() {
    if (m_isValidating || !purchase().admitsRoad(*m_parts.presenter))
        co_return;
    const Busy busy{*this, m_isValidating};
    const QString holder = accountHolderName(m_holderNameController.text(), purchase().parameters.user);
    try {
        m_account = co_await openVirtualAccount(purchase().parameters, m_method, holder, purchase().basket->quote());
        if (m_holderNameController.trimmed().isEmpty())
            m_holderNameController.setText(holder);
    } catch (const Failure& failure) {
        Log::failure("No virtual account was opened for " + idOf(m_method));
        if (isOpen())
            TopNotification::error(context(), accountFailureText(m_method, failure));
    }
}

Task<> TransferSheet::confirm() {
    close();
    return purchase().buy(std::make_shared<TransferRoad>(purchase().parameters, *m_account), m_parts.presenter);
}
