#pragma once

#include "components/orders/shipping_charge.h"
#include "components/orders/split_family.h"
#include "components/payment/business_form_rules.h"
#include "components/transport/auction_rules.h"
#include "services/backend/api_service.h"
#include "toolkit/clock.h"
#include "toolkit/view/text_input.h"

/// The start form's values for one order. They outlive the form, which each load of the auction replaces, and survive
/// a failed start and a change of mode.
class AuctionDraft : public Model {
public:
    int durationMinutes = 60;
    bool useCustomDuration = false;
    TextController customDuration;
    bool isMaxBidEnabled = false;
    TextController maxBid;
    bool isAutoAcceptEnabled = false;
    TextController autoAccept;
    bool isMinBidsEnabled = false;
    TextController minBids;
    /// Also decides whether the active auction offers the assistant's pick.
    bool isAssistantEnabled = false;

    static constexpr int durationChoices[] = {15, 30, 60, 120};

    void chooseDuration(int minutes);
    void toggleCustomDuration();
    /// A valid number of minutes becomes the duration at once; anything else changes nothing.
    void onCustomDurationTyped(const QString& text);
    /// Switching a rule off forgets its value.
    void setMaxBidEnabled(bool isEnabled);
    void setAutoAcceptEnabled(bool isEnabled);
    void setMinBidsEnabled(bool isEnabled);
    void setAssistantEnabled(bool isEnabled);
    bool isChipSelected(int minutes) const { return !useCustomDuration && durationMinutes == minutes; }

    /// The request, or nothing when the custom duration is not one the backend takes.
    std::optional<ApiService::AuctionOptions> options();
};

/// The auction of one order: its record and bids, the countdown, and what the buyer does with it.
class TransportAuction : public OrderOwner {
public:
    enum class Mode { Auction, FindDriver };

    struct Options {
        std::shared_ptr<ShippingCharge> shipping;
        std::shared_ptr<SplitFamily> family;
        Callback closeSheet;
        /// Shows another member of the family in the sheet.
        std::function<void(qint64 orderId)> switchTo;
        /// What the buyer types to pay the shipping on terms. It belongs to the order sheet, so that it stays for as
        /// long as that is open, whichever member it shows.
        BusinessForm businessForm;
    };

    TransportAuction(std::shared_ptr<OrderSession> session, qint64 orderId, Options options);

    const Json& auction() const { return m_auction; }
    /// The auction as its last read took it (null when the order had none); nothing when the last read of the order's
    /// auction found nothing to load. A doubt of its start or its end that a later read of the order settles is told
    /// by it.
    const std::optional<Json>& auctionAsRead() const { return m_read; }
    const Json::Array& bids() const { return m_bids; }
    bool isLoading() const { return m_isLoading; }
    bool isBusy() const { return m_isBusy; }
    bool isArrangingOwnShipping() const { return m_isArrangingOwnShipping; }
    bool isPicking() const { return m_isPicking; }
    /// A bid can be accepted: no request on the order runs, by any road and from any sheet, none may have gone through
    /// unseen, and none has ended since the order shown was read.
    bool mayAccept() const { return mayOffer(Control::AcceptBid); }
    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { setState(m_mode, mode); }
    const std::shared_ptr<AuctionDraft>& draft() const { return m_draft; }
    const std::shared_ptr<ShippingCharge>& shipping() const { return m_options.shipping; }
    /// What the buyer typed to pay the shipping on terms.
    const BusinessForm& businessForm() const { return m_options.businessForm; }
    bool isLocked() const;
    /// A driver was asked directly for this order in this sheet.
    bool isDirectRequested() const;
    /// Changes once a second while the auction runs, for the countdown alone.
    const Notifier& countdown() const { return m_ticks; }
    AuctionViewKind viewKind(const QDateTime& now) const;

    /// After each refresh of the order and after a switch to this member.
    Task<> loadIfNeeded();
    Task<> load();
    Task<> start();
    Task<> cancel();
    Task<> reset();
    /// Gives the order back to buyer and seller, who arrange its shipping themselves.
    Task<> disableDeliveryService();
    /// Asks the assistant for the best bid, and offers it.
    Task<> pickBest();
    /// One acceptance at a time, and none while the shipping is charged by another road: it holds the order's
    /// shipping from its first request to its last.
    Task<> acceptBid(Json bid);
    /// After the shipping information of a bid: the sheet's order reads who pays it and what it costs.
    Task<> loadShippingInfo(Json bidId);

    void closeSheet() const;
    const std::shared_ptr<SplitFamily>& family() const { return m_options.family; }
    void switchTo(qint64 orderId) const;

private:
    friend class BidAcceptance;

    enum class AuctionEnd { Cancel, Reset };
    /// Cancel and reset send the same request; a reset forgets the auction at once, a cancellation shows what the
    /// auction, read again, says.
    Task<> endAuction(AuctionEnd end);
    void startCountdown();
    void tick();

    const Options m_options;
    const std::shared_ptr<AuctionDraft> m_draft = std::make_shared<AuctionDraft>();
    Json m_auction;
    std::optional<Json> m_read;
    Json::Array m_bids;
    bool m_isLoading = false;
    int m_loads = 0;
    bool m_isBusy = false;
    bool m_isArrangingOwnShipping = false;
    bool m_isPicking = false;
    Mode m_mode = Mode::Auction;
    Timer m_countdown;
    Notifier m_ticks;
};
