#pragma once

#include "components/transport/shipping_rules.h"
#include "components/transport/transport_auction.h"

/// One acceptance of one bid, from its shipping information to the backend's answer: a split where the vehicle is too
/// small, the payment or the confirmation, and the acceptance itself. It is bound to the order that it began for, and
/// ends quietly once the sheet shows another.
class BidAcceptance : public Model {
public:
    BidAcceptance(std::shared_ptr<TransportAuction> auction, Json bid);

    Task<> run();

    qint64 orderId() const { return m_auction->orderId(); }
    const Json& bid() const { return m_bid; }
    double cost() const { return m_cost; }
    const QString& incoterm() const { return m_incoterm; }

private:
    /// False when the split could not be made, which then ends the acceptance.
    Task<bool> split(SuggestedSplit split);
    Task<> payOrConfirm();
    Task<> payAndAccept();
    /// The acceptance of a bid whose shipping is paid, then its invoice. True when the backend took it.
    Task<bool> acceptPaid();
    /// The shipping on the terms, then the acceptance; a refusal of either leaves the terms sheet for another try.
    Task<bool> acceptOnTerms(ShippingTerms terms);
    /// Asks the backend to defer the shipping on the terms, once for the acceptance. True when it did.
    Task<bool> putShippingOnTerms(ShippingTerms terms);
    /// Tells the backend, and shows the driver. True when the backend took it.
    Task<bool> accept();
    Task<> sendInvoice();
    bool isShown() const { return m_auction->isCurrent(); }
    const Context& where() const;

    const std::shared_ptr<TransportAuction> m_auction;
    const Json m_bid;
    bool m_buyerPays = false;
    double m_cost = 0;
    QString m_incoterm;
    bool m_isOnTerms = false;
};
