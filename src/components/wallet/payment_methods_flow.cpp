#include "components/money/charge_doubt_view.h"
#include "components/session/reply_rules.h"
#include "components/wallet/payment_methods_modal.h"
#include "components/wallet/top_up_sheet.h"
#include "platform/log.h"
#include "services/backend/api_service.h"
#include "services/design/choice_sheet.h"
#include "services/design/pdf_file.h"
#include "services/localization/app_localizations.h"

#include <QScopeGuard>

namespace {

/// The receipt is offered once the top-up's banner has been seen.
constexpr Duration receiptDelay = 800ms;

} // namespace

PaymentMethodsModal::PaymentMethodsModal(std::shared_ptr<DisplaySettings> display,
    std::shared_ptr<ChargesUnderWay> charges, Callback onAddPaymentMethod)
    : m_display(std::move(display)), m_onAddPaymentMethod(std::move(onAddPaymentMethod)), m_wallet(charges->wallet()) {}

void PaymentMethodsModal::initState() {
    // A notice of a top-up or a payment in doubt asks for the wallet, which tells whether it went through; a payment
    // from it or a top-up that ended, in this sheet or another, has changed what the sheet shows of it.
    m_readsAsked = m_wallet->onReadAsked(action(&PaymentMethodsModal::fetchWalletBalance));
    m_requestsEnded = m_wallet->onRequestEnded(action(&PaymentMethodsModal::fetchWalletBalance));
    spawn(loadData());
}

Task<> PaymentMethodsModal::loadData() {
    setState(m_isLoading, true);
    spawn(fetchWalletBalance());
    // All three are under way before the first is awaited.
    Task<Json::Array> methodsReply = ApiService::getUserPaymentMethods();
    Task<Json> termsReply = ApiService::getPaymentTermsStatus();
    Task<Json> defaultsReply = ApiService::getPaymentDefaults();
    bool isComplete = true;
    Json::Array records;
    Json terms, defaults;
    try {
        records = co_await std::move(methodsReply);
    } catch (const Failure& failure) {
        Log::warning("The saved payment methods could not be loaded: " + failure.message());
        isComplete = false;
    }
    // Each is awaited, so that none is left running when another fails.
    try {
        terms = co_await std::move(termsReply);
    } catch (const Failure&) {
        isComplete = false;
    }
    try {
        defaults = co_await std::move(defaultsReply);
    } catch (const Failure&) {
        isComplete = false;
    }
    if (!mounted())
        co_return;
    if (isComplete) {
        m_methods.clear();
        std::ranges::transform(records, std::back_inserter(m_methods), readSavedMethod);
        m_terms = TermsUsage::read(terms);
        m_defaultProduct = defaults["default_payment_product"].textOr("card");
        m_defaultShipping = defaults["default_payment_shipping"].textOr("card");
    }
    setState(m_isLoading, false);
}

Task<> PaymentMethodsModal::fetchWalletBalance() {
    // A read under way reads again by itself when a request on the wallet ends meanwhile: a burst of them is one read,
    // not one each.
    if (m_isReadingWallet)
        co_return;
    m_isReadingWallet = true;
    const auto reading = qScopeGuard([this] { m_isReadingWallet = false; });
    // A read during which a top-up or a payment ended may show the wallet as it was before, and lead the buyer to top
    // up again: the wallet is read afresh instead. The record takes it whether or not the sheet is still shown, so that
    // what its movements tell settles the requests on the wallet.
    const WalletRead read = co_await readWallet(m_wallet);
    // Another account's wallet is not this sheet's.
    if (!read.isTaken)
        co_return;
    tellWalletSettled(read.settled, mounted() ? context() : Context{},
        [this](double dollars) { return money(dollars); });
    const Json& reply = read.reply;
    if (!mounted() || !reply["success"].isTrue() || reply["wallet"].isNull())
        co_return;
    m_walletBalance = readAmount(reply["wallet"]["balance"]).value_or(0);
    m_movements.clear();
    for (const Json& record : reply["transactions"].items())
        m_movements.push_back(WalletMovement::read(record));
    setState(m_walletLoaded, true);
}

Task<> PaymentMethodsModal::chooseDefault(DefaultRow row) {
    const QString current = defaultOf(row);
    const std::vector<MethodOption> options = methodOptions(m_methods);
    const QString title = row == DefaultRow::Products ? texts().defaultForProducts() : texts().defaultForShipping();
    const auto describe = [options, current, title] {
        Choices choices{.title = title, .selectedValue = current};
        for (const MethodOption& option : options)
            choices.choices.push_back({.value = option.value, .label = option.label});
        return choices;
    };
    if (const auto chosen = co_await askChoice(describe, {.sheetTitle = title}); chosen && mounted())
        co_await saveDefault(row, *chosen);
}

Task<> PaymentMethodsModal::saveDefault(DefaultRow row, QString value) {
    const QString previous = defaultOf(row);
    setState(defaultOf(row), value);
    const bool isProducts = row == DefaultRow::Products;
    QString problem;
    try {
        const Json reply = co_await ApiService::setPaymentDefaults({
            .defaultProduct = isProducts ? std::optional{value} : std::nullopt,
            .defaultShipping = isProducts ? std::nullopt : std::optional{value},
        });
        requireAccepted(reply, texts().failedToUpdateSetting());
    } catch (const Failure& failure) {
        problem = failureText(failure, texts().failedToUpdateSetting());
    }
    if (!mounted())
        co_return;
    if (problem.isEmpty())
        co_return notify(NotificationType::Success, texts().defaultUpdated());
    // A later choice of the same row has its own outcome.
    if (defaultOf(row) == value)
        setState(defaultOf(row), previous);
    notify(NotificationType::Error, problem);
}

void PaymentMethodsModal::adoptTopUp(Json reply, double amount) {
    if (!mounted())
        return;
    if (const auto balance = readAmount(reply["balance"]))
        setState(m_walletBalance, *balance);
    notify(NotificationType::Success, texts().topUpSuccess() + " +" + money(amount));
    spawn(fetchWalletBalance());
    if (const auto transactionId = reply["transaction_id"].text())
        spawn(offerReceiptAfterTopUp(*transactionId, amount));
    spawn(loadData());
}

Task<> PaymentMethodsModal::offerReceiptAfterTopUp(QString transactionId, double amount) {
    co_await Clock::delay(receiptDelay);
    if (!mounted())
        co_return;
    const auto receipt = std::make_shared<ReceiptAvailableSheet>(money(amount));
    if (co_await OrvantaBottomSheet::show(receipt) && mounted())
        co_await downloadReceipt(transactionId);
}

Task<> PaymentMethodsModal::downloadReceipt(QString transactionId) {
    notify(NotificationType::Success, texts().preparingReceipt());
    try {
        const QByteArray bytes = co_await ApiService::downloadWalletReceipt(transactionId);
        const QString stem = "wallet_receipt_" + transactionId;
        const PdfFile file = co_await PdfFile::saveAndOpen(bytes, stem);
        if (file.outcome != PdfFile::Outcome::Opened)
            notify(NotificationType::Success, texts().receiptSaved() + ": " + PdfFile::safeName(stem));
    } catch (const Failure& failure) {
        notify(NotificationType::Error, texts().receiptError() + ": " + failure.text());
    }
}

Task<> PaymentMethodsModal::downloadInvoiceForTransferMethod(SavedMethod method) {
    if (!method.invoiceOrderId)
        co_return notify(NotificationType::Error, texts().errorDownloadingInvoice());
    const qint64 orderId = *method.invoiceOrderId;
    try {
        const QByteArray bytes = co_await ApiService::downloadInvoicePdf(orderId);
        const PdfFile file = co_await PdfFile::saveAndOpen(bytes, "Invoice_" + QString::number(orderId));
        switch (file.outcome) {
        case PdfFile::Outcome::Opened: co_return notify(NotificationType::Success, texts().downloadInvoice());
        case PdfFile::Outcome::NoApplication:
            co_return notify(NotificationType::Info, texts().invoiceSavedNoAppToOpenPdfFiles());
        case PdfFile::Outcome::NotOpened: co_return notify(NotificationType::Info, texts().invoiceSavedTo(file.path));
        }
    } catch (const Failure& failure) {
        notify(NotificationType::Error, texts().errorDownloadingInvoice() + ": " + failure.message());
    }
}

void PaymentMethodsModal::notify(NotificationType type, const QString& message) const {
    if (mounted())
        TopNotification::show(context(), message, type);
}

void PaymentMethodsModal::addPaymentMethod() {
    close();
    m_onAddPaymentMethod();
}

void PaymentMethodsModal::showTopUpSheet() {
    const auto self = std::static_pointer_cast<PaymentMethodsModal>(shared_from_this());
    const auto sheet = std::make_shared<TopUpSheet>(self, topUpCards(m_methods));
    m_topUpSheets.push_back(sheet);
    OrvantaBottomSheet::open(sheet, {.sheetTitle = texts().topUpWallet()});
}

void PaymentMethodsModal::dispose() {
    // A Top Up sheet shows this sheet's balance and reads the wallet through it: it closes with it. A top-up that it
    // sent runs on, and reads the wallet itself.
    for (const std::weak_ptr<TopUpSheet>& sheet : std::exchange(m_topUpSheets, {})) {
        if (const auto open = sheet.lock())
            open->close();
    }
}

// Neither has an endpoint: the buttons say so rather than pretend.
void PaymentMethodsModal::deletePaymentMethod() {
    notify(NotificationType::Info, texts().paymentMethodDeletionNotYetImplemented());
}

void PaymentMethodsModal::setDefaultPaymentMethod() {
    notify(NotificationType::Info, texts().setDefaultNotYetImplemented());
}
