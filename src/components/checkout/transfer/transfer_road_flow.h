#pragma once

#include "components/checkout/purchase/road.h"

/// What the backend opens for the buyer to send the money to.
struct VirtualAccount {
    /// SEPA, ACH or wire.
    PaymentMethod method;
    QString holder;
    /// The IBAN, for SEPA.
    QString accountNumber;
    /// Empty for SEPA.
    QString routingNumber;
};

/// What was typed or, for a blank field, the best name that the user record has.
QString accountHolderName(const QString& typed, const Json& user);

Task<VirtualAccount> openVirtualAccount(CheckoutParameters checkout, PaymentMethod method, QString holder, Quote quote);

/// Creates orders that wait for the buyer's bank transfer. The client moves no money.
class TransferRoad final : public Road {
public:
    TransferRoad(const CheckoutParameters& checkout, VirtualAccount account);

    std::optional<PaymentSelection> selection() const override { return PaymentSelection{m_account.method}; }
    Json nextOrderRecord(const Receipt& receipt) override;
    Task<> showResult(std::shared_ptr<PurchasePresenter> presenter, Receipt receipt) override;
    QString successText(const Receipt& receipt) const override;
    QString failureText(const Failure& failure) const override;

private:
    VirtualAccount m_account;
    QString m_dueDate;
};

/// What the buyer reads when openVirtualAccount() has failed.
QString accountFailureText(PaymentMethod method, const Failure& failure);
