#include "components/transport/transport_auction.h"

#include "components/orders/settled_doubts.h"

#include "components/money/charge_doubt_view.h"
#include "components/money/request_answer.h"
#include "components/orders/order_rules.h"
#include "components/transport/bid_acceptance.h"
#include "components/transport/transport_sheets.h"
#include "platform/log.h"
#include "services/design/confirmation_sheet.h"
#include "services/design/top_notification.h"
#include "services/localization/app_localizations.h"

// ---- The start form's values

void AuctionDraft::chooseDuration(int minutes) {
    durationMinutes = minutes;
    useCustomDuration = false;
    changed();
}

void AuctionDraft::toggleCustomDuration() {
    useCustomDuration = !useCustomDuration;
    if (useCustomDuration)
        customDuration.setText(QString::number(durationMinutes));
    changed();
}

void AuctionDraft::onCustomDurationTyped(const QString& text) {
    if (const auto minutes = validCustomDuration(text))
        setState(durationMinutes, *minutes);
}

void AuctionDraft::setMaxBidEnabled(bool isEnabled) {
    if (!isEnabled)
        maxBid.clear();
    setState(isMaxBidEnabled, isEnabled);
}

void AuctionDraft::setAutoAcceptEnabled(bool isEnabled) {
    if (!isEnabled)
        autoAccept.clear();
    setState(isAutoAcceptEnabled, isEnabled);
}

void AuctionDraft::setMinBidsEnabled(bool isEnabled) {
    if (!isEnabled)
        minBids.clear();
    setState(isMinBidsEnabled, isEnabled);
}

void AuctionDraft::setAssistantEnabled(bool isEnabled) {
    setState(isAssistantEnabled, isEnabled);
}

std::optional<ApiService::AuctionOptions> AuctionDraft::options() {
    if (useCustomDuration) {
        const auto minutes = validCustomDuration(customDuration.text());
        if (!minutes)
            return std::nullopt;
        durationMinutes = *minutes;
    }
    ApiService::AuctionOptions options{.durationMinutes = durationMinutes, .quiboAiEnabled = isAssistantEnabled};
    if (isMaxBidEnabled)
        options.maxBidPrice = parseTypedAmount(maxBid.text());
    if (isAutoAcceptEnabled)
        options.autoAcceptThreshold = parseTypedAmount(autoAccept.text());
    if (isMinBidsEnabled) {
        bool isNumber = false;
        const int count = minBids.trimmed().toInt(&isNumber);
        if (isNumber)
            options.minBids = count;
    }
    return options;
}

// ---- The auction

TransportAuction::TransportAuction(std::shared_ptr<OrderSession> session, qint64 orderId, Options options)
    : OrderOwner(std::move(session), orderId),
      m_options(std::move(options)),
      m_isLoading(isDeliveryServiceOrder(this->session().order(), DeliveryServiceReading::TransportLoad)) {}

bool TransportAuction::isLocked() const {
    return isTransportLocked(session().order(), isDirectRequested());
}

bool TransportAuction::isDirectRequested() const {
    return m_options.family && m_options.family->isDirectRequestLocked(orderId());
}

AuctionViewKind TransportAuction::viewKind(const QDateTime& now) const {
    return auctionViewKind(session().order(), m_auction, m_isLoading, now);
}

void TransportAuction::closeSheet() const {
    if (m_options.closeSheet)
        m_options.closeSheet();
}

void TransportAuction::switchTo(qint64 orderId) const {
    if (m_options.switchTo)
        m_options.switchTo(orderId);
}

Task<> TransportAuction::loadIfNeeded() {
    if (!isShown())
        co_return;
    if (loadsAuction(session().order()))
        co_return co_await load();
    // Without an auction to show, none offers a bid that may have been accepted already. Nothing of it was read, so
    // nothing tells what a start or an end of it did.
    m_read.reset();
    tellSettled(orderCharges()->takeAuctionRead(orderCharges()->beginRead()), orderCharges(), session().order(),
        session().order(), session());
    setState(m_isLoading, false);
}

Task<> TransportAuction::load() {
    if (!isShown())
        co_return;
    ++m_loads;
    setState(m_isLoading, true);
    try {
        // An auction read before a request on the order ended would offer its bids again.
        const FreshRead fresh =
            co_await readFresh(orderCharges(), [id = orderId()] { return ApiService::getOrderAuction(id); });
        const auto read = readAuctionReply(fresh.reply);
        // Invariant: a refusal that only the auction could confirm is never held with no word once nothing is under
        // way. An auction that could not be read, whose failure comes back as a reply, tells nothing: the refusal is
        // the doubt it is, with a way to read again.
        if (!read)
            orderCharges()->noteReadFailed(fresh.began);
        if (!isShown())
            co_return;
        if (read) {
            m_auction = read->auction;
            m_read = read->auction;
            m_bids = read->bids;
            shipping()->applyAuction(read->incoterm, read->buyerPaysShipping, read->shippingPaymentStatus,
                read->shippingPaymentType, read->shippingPaymentDueDate);
            if (shipping()->cost() == 0) {
                const auto chosen = bidWithId(m_bids, chosenBidId(m_auction));
                if (const double amount = chosen ? parseNumericValue((*chosen)["bid_amount"]) : 0; amount > 0)
                    shipping()->setCost(amount);
            }
            changed();
            // An acceptance settles once its order and its auction have both been read: what they show is told. The
            // start and the end of an auction are told by the auction itself.
            tellSettled(orderCharges()->takeAuctionRead(fresh.began), orderCharges(), session().order(),
                session().order(), session(), m_read);
            if (const Json bidId = chosenBidId(m_auction, true); !bidId.isNull())
                co_await loadShippingInfo(bidId);
            // An auction that the backend still calls active after its end has nothing left to count down, and
            // reloading it at every tick would only flash the loading card; the refresh button asks again.
            if (isShown() && isActiveAuction(m_auction) && !hasEnded(m_auction, Clock::now()))
                startCountdown();
        }
    } catch (const Failure& failure) {
        Log::failure("Error loading auction: " + failure.message());
    }
    if (--m_loads == 0 && isShown())
        setState(m_isLoading, false);
}

Task<> TransportAuction::loadShippingInfo(Json bidId) {
    try {
        const Json reply = co_await ApiService::getShippingInfo(session().order()["id"], bidId);
        if (!isShown() || !reply["success"].isTrue())
            co_return;
        shipping()->applyShippingInfo(reply["buyer_pays_shipping"].isTrue(), parseNumericValue(reply["shipping_cost"]),
            reply["incoterm"].textOr());
    } catch (const Failure& failure) {
        Log::warning("Shipping information not loaded: " + failure.message());
    }
}

void TransportAuction::startCountdown() {
    m_countdown.start(1s, [weak = std::weak_ptr(std::static_pointer_cast<TransportAuction>(shared_from_this()))] {
        if (const auto self = weak.lock())
            self->tick();
    });
}

void TransportAuction::tick() {
    if (!isShown() || !isActiveAuction(m_auction))
        return;
    const auto end = auctionEndTime(m_auction);
    if (end && Clock::now() > *end) {
        spawn(load());
        return;
    }
    // Without a readable end there is nothing to count down, but the auction may still get one.
    if (end)
        m_ticks.changed();
    startCountdown();
}

Task<> TransportAuction::start() {
    if (m_isBusy || !mayOffer(Control::StartAuction))
        co_return;
    const Context where = session().context();
    const auto options = m_draft->options();
    if (!options)
        co_return TopNotification::error(where, texts().pleaseEnterAValidDurationBetween5And180Mi());
    // An auction is what the order's shipping goes to: it holds that money from before the request until the order and
    // its auction, read afresh, show what became of it, so that no sheet starts a second one meanwhile.
    const auto claim = orderCharges()->claim(Money::Shipping);
    if (!claim)
        co_return;
    const Busy busy{*this, m_isBusy};
    const Answer answer = co_await answerOf(*claim, ApiService::startDriverAuction(orderId(), *options),
        RequestKind::AuctionStart, OrderCharges::Record::OrderAndAuction);
    switch (answer.outcome) {
    case Outcome::Done:
        // Every sheet of the order reads it and its auction again, and offers nothing of its shipping until then.
        orderCharges()->awaitRead(Money::Shipping, OrderCharges::Record::OrderAndAuction);
        if (!isShown() || !claim->isOfSignedInAccount())
            co_return;
        setState(m_auction, answer.reply["auction"].isObject() ? answer.reply["auction"] : Json());
        tellDone(*claim, where, texts().auctionStartedDriversCanNowSubmitBids());
        co_return;
    case Outcome::Refused:
        // The backend's reason is in "error"; the client's own failure replies carry only "message".
        if (isShown())
            tellRefused(*claim, where, answer.reply["error"].textOr(texts().failedToStartAuction()));
        co_return;
    case Outcome::InDoubt:
        // Starting again would be refused as running, or start a second auction: only the order and its auction,
        // read again, tell.
        Log::failure("An auction start got no answer");
        leaveChargeInDoubt(*claim, OrderCharges::Record::OrderAndAuction, where, RequestKind::AuctionStart);
        co_return;
    }
}

Task<> TransportAuction::cancel() {
    co_await endAuction(AuctionEnd::Cancel);
}

Task<> TransportAuction::reset() {
    co_await endAuction(AuctionEnd::Reset);
}

Task<> TransportAuction::endAuction(AuctionEnd end) {
    if (m_isBusy || !mayOffer(Control::CancelDriverRequest))
        co_return;
    const Context where = session().context();
    const bool isReset = end == AuctionEnd::Reset;
    // The end of an auction changes what the order's shipping is for, and cannot be undone once an acceptance has
    // begun: it holds the shipping as an acceptance does, from before the request until a read shows what it did.
    const auto claim = orderCharges()->claim(Money::Shipping);
    if (!claim)
        co_return;
    const Busy busy{*this, m_isBusy};
    const Answer answer = co_await answerOf(*claim,
        isReset ? ApiService::resetDriverAuction(orderId()) : ApiService::cancelDriverAuction(orderId()),
        isReset ? RequestKind::AuctionReset : RequestKind::CancelDriverRequest, OrderCharges::Record::OrderAndAuction);
    switch (answer.outcome) {
    case Outcome::Done:
        // The order and its auction, read again, show what is left of them.
        orderCharges()->awaitRead(Money::Shipping, OrderCharges::Record::OrderAndAuction);
        if (!isShown() || !claim->isOfSignedInAccount())
            co_return;
        if (isReset) {
            m_bids.clear();
            setState(m_auction, Json());
            co_return tellDone(*claim, where, texts().auctionResetYouCanStartANewAuction());
        }
        tellDone(*claim, where, answer.reply["message"].textOr(driverRequestCancelledText()));
        co_return;
    case Outcome::Refused:
        if (isShown())
            tellRefused(*claim, where,
                answer.reply["message"].textOr(isReset ? texts().failedToResetAuction()
                                                       : QString("Failed to cancel driver request")));
        co_return;
    case Outcome::InDoubt:
        Log::failure("The end of an auction got no answer");
        leaveChargeInDoubt(*claim, OrderCharges::Record::OrderAndAuction, where,
            isReset ? RequestKind::AuctionReset : RequestKind::CancelDriverRequest);
        co_return;
    }
}

Task<> TransportAuction::disableDeliveryService() {
    if (m_isArrangingOwnShipping || !mayOffer(Control::OwnShipping))
        co_return;
    const auto isConfirmed =
        co_await showForOrder(std::static_pointer_cast<TransportAuction>(shared_from_this()), confirmationSheet([] {
            return Confirmation{
                .icon = Icon::ArrowsLeftRight,
                .title = texts().t("arrange_own_shipping"),
                .message = texts().arrangeOwnShippingConfirm(),
                .confirmLabel = texts().t("confirm"),
                .confirmWidth = 2,
            };
        }));
    if (!isConfirmed.value_or(false) || !isShown())
        co_return;
    const Context where = session().context();
    const Json& order = session().order();
    // A record without an id of its own is known by its "order_id".
    const qint64 number = order["id"].isNull() ? toOrderInt(order["order_id"]).value_or(0) : orderId();
    if (order["is_approval_request"].isTrue() || number <= 0)
        co_return TopNotification::error(where, texts().t("arrange_own_shipping_failed"));
    // Asked again after the confirmation: a driver may have been asked, or charged, while the buyer read it. An order
    // given back to buyer and seller leaves the delivery service and what was paid for it.
    const auto claim = mayOffer(Control::OwnShipping) ? orderCharges()->claim(Money::Shipping) : std::nullopt;
    if (!claim)
        co_return;
    const Busy busy{*this, m_isArrangingOwnShipping};
    const Answer answer = co_await answerOf(*claim, ApiService::setKordanoEnabled(number), RequestKind::OwnShipping);
    switch (answer.outcome) {
    case Outcome::Done:
        orderCharges()->awaitRead(Money::Shipping, OrderCharges::Record::Order);
        if (!isShown() || !claim->isOfSignedInAccount())
            co_return;
        session().arrangeOwnShipping();
        tellDone(*claim, where, texts().arrangeOwnShippingSuccess());
        session().reportUpdate();
        co_return;
    case Outcome::Refused:
        if (isShown())
            tellRefused(*claim, where, answer.reply["message"].textOr(texts().t("arrange_own_shipping_failed")));
        co_return;
    case Outcome::InDoubt:
        Log::failure("Disabling the delivery service got no answer");
        leaveChargeInDoubt(*claim, OrderCharges::Record::Order, where, RequestKind::OwnShipping);
        co_return;
    }
}

Task<> TransportAuction::pickBest() {
    if (m_isPicking)
        co_return;
    const Context where = session().context();
    const Busy busy{*this, m_isPicking};
    std::optional<AiPickChoice> choice;
    Json best;
    try {
        const Json reply = co_await ApiService::quiboAiPickBestDriver(orderId());
        if (!isShown())
            co_return;
        if (!reply["success"].isTrue())
            co_return TopNotification::error(where, reply["error"].textOr(texts().quiboAiNoDriver()));
        best = reply["best_bid"];
        if (!best.isObject())
            co_return TopNotification::error(where, texts().quiboAiError("The reply names no bid"));
        choice = co_await showAiPick(std::static_pointer_cast<TransportAuction>(shared_from_this()), best);
    } catch (const Failure& failure) {
        if (isShown())
            TopNotification::error(where, texts().quiboAiError(failure.message()));
        co_return;
    }
    if (!choice || !isShown())
        co_return;
    const auto self = std::static_pointer_cast<TransportAuction>(shared_from_this());
    if (*choice == AiPickChoice::Accept)
        spawn(acceptBid(best));
    else
        openBidsSheet(self);
}

Task<> TransportAuction::acceptBid(Json bid) {
    if (!isShown())
        co_return;
    // None while any request on the order holds it. Held also while the sheet shows another member, so that the member
    // shown again offers no second acceptance.
    if (!mayAccept())
        co_return;
    auto claim = orderCharges()->claim(Money::Shipping);
    if (!claim)
        co_return;
    const auto acceptance =
        std::make_shared<BidAcceptance>(std::static_pointer_cast<TransportAuction>(shared_from_this()), bid,
            std::move(*claim));
    co_await acceptance->run();
}
