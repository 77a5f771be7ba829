#pragma once

#include "components/checkout/purchase/method_rules.h"
#include "components/checkout/purchase/purchase_presenter.h"

/// One way from a cart to its orders: all in which the ways to pay differ. Purchase takes the steps in the order in
/// which they stand here, and repeats none that has succeeded. It keeps the road alive meanwhile.
class Road {
public:
    explicit Road(const CheckoutParameters& checkout) : m_accessToken(checkout.accessToken), m_user(checkout.user) {}
    virtual ~Road() = default;

    void renewAccessToken(const QString& accessToken) { m_accessToken = accessToken; }

    /// What pays for the orders; nothing when they only wait for approval.
    virtual std::optional<PaymentSelection> selection() const = 0;
    /// Whether prepare() takes the buyer's money.
    virtual bool takesPayment() const { return false; }
    /// What the orders name as their payment, once prepare() has taken it.
    virtual std::optional<QString> paymentReference() const { return std::nullopt; }
    /// What the buyer has yet to enter.
    virtual std::optional<QString> objection() const { return std::nullopt; }
    /// What the road waits for, such as the wallet that another request moves, or may have moved.
    virtual std::optional<QString> wait() const { return std::nullopt; }
    /// Whether the road places the orders on a payment of the quote's total that was taken before and found since, such
    /// as one that the wallet lists: nothing is charged again, so the buyer need not be asked.
    virtual bool hasFoundPayment(const Quote&) const { return false; }

    /// The last prepare() was refused by a finished reply, after which the payment may have been taken all the same:
    /// a refusal is no proof that nothing was done, and nothing here can read a payment that has no reference.
    virtual bool mayHaveTakenPayment() const { return false; }
    /// Obtains what the orders refer to: a payment, or an account to pay into.
    virtual Task<> prepare(Quote) { co_return; }
    virtual Json nextOrderRecord(const Receipt& receipt) = 0;
    /// Follows the creation of each order. The order stands whatever becomes of this.
    virtual Task<> announce(PricedLine, QString /*orderId*/) { co_return; }
    /// Follows the last order.
    virtual Task<> conclude(Quote) { co_return; }
    /// The last conclusion got no clear answer, and nothing the client can read tells whether it arrived.
    virtual bool isConclusionInDoubt() const { return false; }
    /// The checkout closes when this has ended.
    virtual Task<> showResult(std::shared_ptr<PurchasePresenter>, Receipt) { co_return; }

    virtual QString successText(const Receipt& receipt) const = 0;
    virtual QString failureText(const Failure& failure) const = 0;
    /// The headline of a failure that is no refusal of the purchase, such as one after the payment was taken.
    virtual std::optional<QString> failureTitle(const Failure&) const { return std::nullopt; }
    /// What the console says of a failure besides where the purchase stopped; never the failure's text.
    virtual QString failureLogLine() const { return {}; }

protected:
    QString m_accessToken;
    Json m_user;
};

/// Stands in where the user has no e-mail address and the backend needs one.
inline constexpr char placeholderMailDomain[] = "customers.tilvana.example";
