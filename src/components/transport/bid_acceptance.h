#pragma once

#include "components/transport/shipping_rules.h"
#include "components/transport/transport_auction.h"

/// One acceptance of one bid, from its shipping information to the backend's answer: a split where the vehicle is too
/// small, the payment or the confirmation, and the acceptance itself. It is bound to the order that it began for, and
/// ends quietly once the sheet shows another.
class BidAcceptance : public Model {
public:
    /// It holds the order's shipping through the claim from its first request to its last.
    BidAcceptance(std::shared_ptr<TransportAuction> auction, Json bid, ChargeClaim claim);

    Task<> run();

    qint64 orderId() const { return m_auction->orderId(); }
    const Json& bid() const { return m_bid; }
    double cost() const { return m_cost; }
    const QString& incoterm() const { return m_incoterm; }

private:
    enum class Result {
        Accepted,
        Refused,
        /// No finished answer came: the bid may have been accepted, and its shipping charged.
        Unknown,
    };

    /// False when the split could not be made, which then ends the acceptance.
    Task<bool> split(SuggestedSplit split);
    Task<> payOrConfirm();
    Task<> payAndAccept();
    /// The acceptance of a bid whose shipping is paid, then its invoice. True once nothing is left to try again: the
    /// backend took it, or may have.
    Task<bool> acceptPaid();
    /// The shipping on the terms, then the acceptance; a refusal of either leaves the terms sheet for another try.
    Task<bool> acceptOnTerms(ShippingTerms terms);
    /// Asks the backend to defer the shipping on the terms, once for the acceptance: Accepted when it did, Unknown when
    /// nothing tells yet.
    Task<Result> putShippingOnTerms(ShippingTerms terms);
    /// Whether the order, read again, has its shipping on terms; nothing when it could not be read.
    Task<std::optional<bool>> isDeferredWhenReadAgain();
    /// Tells the backend, and shows the driver.
    Task<Result> accept();
    /// Whether the backend may charge the shipping at acceptance: unless the shipping information said that the
    /// buyer does not pay it, or that it costs nothing.
    bool mayCharge() const { return !m_hasShippingInfo || (m_buyerPays && m_cost > 0); }
    Task<> sendInvoice();
    bool isShown() const { return m_auction->isCurrent(); }
    /// The buyer who asked is still the one signed in, and the sheet still shows the order: only then does it change.
    bool isSeen() const { return m_claim && m_claim->isOfSignedInAccount() && isShown(); }
    const Context& where() const;

    const std::shared_ptr<TransportAuction> m_auction;
    const Json m_bid;
    /// Let go once the acceptance is done, so that the list read after it shows what it did.
    std::optional<ChargeClaim> m_claim;
    /// Who accepted, for the invoice that follows once the claim is let go.
    std::optional<ClaimAccount> m_acceptedBy;
    bool m_hasShippingInfo = false;
    bool m_buyerPays = false;
    double m_cost = 0;
    QString m_incoterm;
    bool m_isOnTerms = false;
    /// The backend said no to the terms: before they are asked for again, the order is read, since a no that came
    /// after the work was done is no proof that it was not done.
    bool m_wereTermsRefused = false;
    /// Terms without a finished answer that the order, read since, did not show: told of on the terms sheet until the
    /// buyer asks again.
    bool m_isTermsDoubtTold = false;
    /// The backend refused the acceptance, perhaps after it had taken the bid: the order, read again, tells first.
    bool m_wasAcceptRefused = false;
};
