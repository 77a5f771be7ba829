#pragma once

#include "components/display/display_settings.h"
#include "components/money/order_charges.h"
#include "components/wallet/wallet_rules.h"
#include "services/design/orvanta_bottom_sheet.h"
#include "services/design/top_notification.h"

class TopUpSheet;

/// The buyer's money outside checkout: the wallet, the defaults for purchases and shipping, the credit of payment
/// terms, and the saved cards and bank accounts. The backend owns all of it; the sheet shows its replies.
class PaymentMethodsModal final : public Sheet {
public:
    /// `onAddPaymentMethod` runs once this sheet has closed. What moves the wallet's money, from this sheet or the
    /// checkout, is held in `charges`.
    PaymentMethodsModal(std::shared_ptr<DisplaySettings> display, std::shared_ptr<ChargesUnderWay> charges,
        Callback onAddPaymentMethod);

    void initState() override;
    void dispose() override;
    View build() override;

    /// What a finished top-up answered, also when its sheet has closed meanwhile.
    void adoptTopUp(Json reply, double amount);

    double walletBalance() const { return m_walletBalance; }
    /// The wallet of the account whose sheet this is: a top-up claims it.
    const std::shared_ptr<OrderCharges>& wallet() const { return m_wallet; }
    const DisplaySettings& display() const { return *m_display; }

    enum class DefaultRow { Products, Shipping };

private:
    // Loading, saving and downloading.
    Task<> loadData();
    Task<> fetchWalletBalance();
    Task<> chooseDefault(DefaultRow row);
    Task<> saveDefault(DefaultRow row, QString value);
    Task<> downloadReceipt(QString transactionId);
    Task<> downloadInvoiceForTransferMethod(SavedMethod method);
    Task<> offerReceiptAfterTopUp(QString transactionId, double amount);
    /// Only while the sheet is shown. The caller names the kind: a text's words do not tell it.
    void notify(NotificationType type, const QString& message) const;
    void addPaymentMethod();
    void showTopUpSheet();
    void showAllTransactionsSheet();
    void deletePaymentMethod();
    void setDefaultPaymentMethod();

    // The sections.
    View buildBody();
    View buildWalletCard();
    View buildRecentRow(const WalletMovement& movement);
    View buildPaymentDefaultsSection();
    View buildNet3060Card();
    View buildPaymentMethodCard(const SavedMethod& method);
    View buildVisualCardTile(const SavedMethod& method);
    View buildPlainRow(const SavedMethod& method);

    QString& defaultOf(DefaultRow row) { return row == DefaultRow::Products ? m_defaultProduct : m_defaultShipping; }
    QString money(double dollars) const { return m_display->formatDollars(dollars); }

    const std::shared_ptr<DisplaySettings> m_display;
    const Callback m_onAddPaymentMethod;
    const std::shared_ptr<OrderCharges> m_wallet;
    Subscription m_readsAsked;
    Subscription m_requestsEnded;

    /// In the backend's order.
    std::vector<SavedMethod> m_methods;
    TermsUsage m_terms;
    bool m_isLoading = true;
    double m_walletBalance = 0;
    /// Newest first, as the backend sends them.
    std::vector<WalletMovement> m_movements;
    bool m_walletLoaded = false;
    bool m_isReadingWallet = false;
    std::vector<std::weak_ptr<TopUpSheet>> m_topUpSheets;
    QString m_defaultProduct = "card";
    QString m_defaultShipping = "card";
};
