#pragma once

#include "components/checkout/items/basket_flow.h"
#include "components/checkout/purchase/road.h"

/// Takes a basket along one road to its orders. It pays at most once and creates no order twice: once a road has got
/// as far as its orders, every later attempt, by whatever method, goes on with that road's missing ones.
class Purchase : public PurchaseUnderWay {
public:
    using Presenter = std::shared_ptr<PurchasePresenter>;

    enum class Stage {
        Open,        ///< Any road can start.
        Checking,    ///< Whether the buyer may buy.
        Preparing,   ///< The payment is being taken, or the account opened.
        Ordering,    ///< From here on the road is settled.
        Interrupted, ///< Orders are missing; the next attempt sends them.
        Finishing,   ///< All orders exist, and the cart is being cleaned.
        Finished,
        Cancelled,
    };

    /// Keeps every road from starting during a check that is made elsewhere. Needs an open purchase.
    class Check {
    public:
        explicit Check(Purchase& purchase) : m_purchase(purchase) { m_purchase.setStage(Stage::Checking); }
        ~Check() { m_purchase.setStage(Stage::Open); }
        Q_DISABLE_COPY_MOVE(Check)

    private:
        Purchase& m_purchase;
    };

    /// A payment that was sent and got no verdict, by the road that sent it: the wallet tells of a payment from it,
    /// nothing the client can read tells of any other.
    struct PaymentDoubt {
        bool ofCard = false;
        bool ofWallet = false;

        explicit operator bool() const { return ofCard || ofWallet; }
        PaymentDoubt& operator|=(PaymentDoubt other) {
            ofCard |= other.ofCard;
            ofWallet |= other.ofWallet;
            return *this;
        }
    };

    /// The checkout's record of money in flight holds the purchase, and is held by it only weakly.
    /// It pays as `payer` when it goes on with an earlier purchase of its lines whose payment may have been taken, and
    /// as a payer of its own otherwise.
    Purchase(CheckoutParameters checkout, PaymentDoubt doubt, quint64 payer = 0);

    Stage stage() const { return m_stage; }
    bool isOpen() const { return m_stage == Stage::Open; }
    bool isInterrupted() const { return m_stage == Stage::Interrupted; }
    bool isProcessing() const;
    const Json::Array& lines() const override { return parameters.items; }
    bool isUnderWay() const override;
    bool isPaidButIncomplete() const { return isInterrupted() && m_road->takesPayment(); }
    /// An order of the payment was sent and no plain answer came back, so the backend may hold it.
    bool isOrderInDoubt() const { return isInterrupted() && m_isOrderInDoubt && m_road->paymentReference(); }
    /// The last order sent may exist, and carries no payment reference by which trying again could find it.
    bool isUnfoundOrderInDoubt() const { return isInterrupted() && m_isOrderInDoubt && !m_road->paymentReference(); }
    /// The last look among the buyer's orders found one of the payment that it could not read, so it placed nothing.
    bool isOrderListUnreadable() const { return isOrderInDoubt() && m_isOrderListUnreadable; }
    /// A payment was sent and no verdict came back, so only the buyer can find out whether it was taken; or the wallet
    /// has yet to tell of one from it.
    bool isPaymentInDoubt() const override { return bool(paymentDoubt()); }
    /// The same, by road. A payment from the wallet that a read of the wallet showed not done is in doubt no more.
    PaymentDoubt paymentDoubt() const;
    qsizetype createdCount() const { return m_createdOrderIds.size(); }
    /// That of the road which has started.
    std::optional<PaymentSelection> selection() const { return m_road ? m_road->selection() : std::nullopt; }
    /// A member's orders all exist, and only the request for the owner's approval is missing.
    bool lacksOnlyTheApprovalRequest() const {
        return isInterrupted() && !selection() && createdCount() == std::ssize(parameters.items);
    }
    /// The request for the owner's approval got no clear answer: the owner may have been asked.
    bool isApprovalRequestInDoubt() const { return lacksOnlyTheApprovalRequest() && m_road->isConclusionInDoubt(); }
    /// What the buyer's wallet holds in flight, shared with every sheet of the wallet: that of the account whose
    /// purchase this is.
    const std::shared_ptr<OrderCharges>& wallet() const { return m_wallet; }
    /// What a checkout of this purchase is opened with.
    CheckoutParameters checkout() const;

    /// Whether a new road can start. When none can because the checkout has closed, the buyer is told.
    bool admitsRoad(PurchasePresenter& presenter) const;
    /// Whether the buyer may go on to pay. A member who needs approval is taken along that road instead.
    Task<bool> clearForPayment(Presenter presenter);
    Task<> buy(std::shared_ptr<Road> road, Presenter presenter);
    /// Sends the orders that an interrupted purchase lacks.
    Task<> resume(Presenter presenter);
    void cancel() override;
    void renewAccessToken(const QString& accessToken) override;

    /// A checkout shows this purchase for as long as it holds the subscription, and closes when it is called.
    [[nodiscard]] Subscription attachCheckout(Callback close);
    bool hasCheckout() const { return !m_checkout.expired(); }
    /// A purchase runs on after a sign-out, when the screen and the held token may be those of another user.
    bool isBuyerSignedIn() const;

    /// Those of the checkout, but for the record, which holds the purchase: checkout() gives them whole.
    CheckoutParameters parameters;
    const std::shared_ptr<Basket> basket;

private:
    void setStage(Stage stage);
    /// Unless the buyer has just been asked, a payment in doubt is named before the owner is asked.
    Task<bool> checkGroupApprovalRequired(Presenter presenter, bool hasAskedOfThePayment = false);
    /// Whether the buyer goes on along the road although the earlier payment may have been taken.
    Task<bool> confirmDespitePayment(const Road& road, Presenter presenter);
    Task<bool> prepare(Presenter presenter);
    Task<> placeOrders(Presenter presenter);
    Task<> createMissingOrders(Quote quote);
    /// Counts as placed those of the payment's orders that the backend holds beyond the lines already counted.
    Task<> adoptOrdersPlacedUnseen(Quote quote);
    Task<> finish(Presenter presenter);
    void reportFailure(PurchasePresenter& presenter, const Failure& failure, Stage next);
    void closeCheckout();

    const std::weak_ptr<ChargesUnderWay> m_record;
    const std::shared_ptr<OrderCharges> m_wallet;
    Stage m_stage = Stage::Open;
    std::shared_ptr<Road> m_road;
    QStringList m_createdOrderIds;
    PaymentDoubt m_paymentDoubt;
    /// The last order sent may exist although its creation failed.
    bool m_isOrderInDoubt = false;
    /// The last order sent failed, refused or not, and is looked for among the payment's before it is sent again.
    bool m_mustLookFirst = false;
    bool m_isAskingToSendAgain = false;
    bool m_isOrderListUnreadable = false;
    std::weak_ptr<Callback> m_checkout;
};
