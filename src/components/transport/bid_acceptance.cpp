#include "components/transport/bid_acceptance.h"

#include "components/money/charge_doubt_view.h"
#include "components/money/request_answer.h"
#include "components/orders/driver_split_sheet.h"
#include "components/orders/settled_doubts.h"
#include "components/transport/transport_sheets.h"
#include "platform/log.h"
#include "services/design/loading_sheet.h"
#include "services/design/top_notification.h"
#include "services/localization/app_localizations.h"

namespace {

/// The shipping that the backend charged at once, or else the driver.
QString acceptedBanner(const Json& bid, const Json& autoCharge) {
    if (!autoCharge["paid"].isTrue())
        return driverAcceptedText(bid["driver_username"].textOr());
    const Json amount = autoCharge["amount"];
    return texts().t("driver_selected") + " · $"
        + (amount.isNull() ? QString{} : QString::number(amount.toNumber().value_or(0), 'f', 2)) + ' '
        + texts().t("shipping_payment_paid") + " (" + autoCharge["method"].textOr() + ')';
}

/// The shipping of an order, as read, is on payment terms.
bool isDeferred(const Json& order) {
    return order["shipping_payment_status"].textOr() == "deferred";
}

} // namespace

BidAcceptance::BidAcceptance(std::shared_ptr<TransportAuction> auction, Json bid, ChargeClaim claim)
    : m_auction(std::move(auction)), m_bid(std::move(bid)), m_claim(std::move(claim)) {}

const Context& BidAcceptance::where() const {
    return m_auction->session().context();
}

Task<> BidAcceptance::run() {
    Json info;
    try {
        info = co_await ApiService::getShippingInfo(orderId(), m_bid["id"]);
    } catch (const Failure& failure) {
        Log::failure("Shipping information failed: " + failure.message());
    }
    if (!isShown())
        co_return;
    // Without the shipping information there is nothing to pay or to confirm: the backend decides at acceptance.
    if (!info["success"].isTrue()) {
        co_await accept();
        co_return;
    }
    m_hasShippingInfo = true;
    m_buyerPays = info["buyer_pays_shipping"].isTrue();
    m_cost = parseNumericValue(info["shipping_cost"]);
    m_incoterm = info["incoterm"].textOr();
    m_auction->shipping()->applyShippingInfo(m_buyerPays, m_cost, m_incoterm);
    const auto suggestion = suggestedSplitForBid(m_auction->order(), m_bid);
    if (suggestion && !co_await split(*suggestion))
        co_return;
    co_await payOrConfirm();
}

Task<bool> BidAcceptance::split(SuggestedSplit suggestion) {
    // The acceptance holds the order's shipping while the buyer decides: the sheet goes when the order does.
    const bool isConfirmed = co_await askDriverSplit(m_auction,
        {
            .driver = Json{{"username", bidDriverName(m_bid, "Driver")}, {"name", bidDriverName(m_bid, "Driver")}},
            .unit = suggestion.unit,
            .fittingQty = suggestion.fittingQty,
            .remainingQty = suggestion.remainingQty,
            .sectionIndex = m_bid["section_index"].toInteger(),
        });
    if (!isConfirmed || !isShown())
        co_return false;
    const Json auctionId = m_auction->auction()["id"].orElse(m_bid["auction_id"]);
    const qint64 id = auctionId.toInteger().value_or(0);
    if (id <= 0) {
        TopNotification::error(where(),
            "Missing auction ID (" + auctionId.textOr("null") + "). Split could not be created.");
        co_return false;
    }
    // After a refusal the order and its auction, read afresh, show what is left of the order, so that a second
    // acceptance splits it no second time.
    const ::Answer answer = co_await answerOf(*m_claim,
        ApiService::splitAuctionOrder(id,
            {
                .sectionIndex = m_bid["section_index"].toInteger().value_or(0),
                .splitUnit = suggestion.unit,
                .overflowQuantity = suggestion.remainingQty,
                .sectionCapacity = suggestion.fittingQty,
            }),
        RequestKind::Split, OrderCharges::Record::OrderAndAuction);
    if (answer.isInDoubt()) {
        // Splitting again could leave two new orders and cut the driver's part twice: the acceptance ends here, and
        // only the order, read again, tells whether it was split.
        leaveChargeInDoubt(*m_claim, OrderCharges::Record::Order, where(), RequestKind::Split);
        co_return false;
    }
    if (!answer.isDone()) {
        if (isShown())
            tellRefused(*m_claim, where(),
                answer.reply.isObject()
                    ? answer.reply.first({"message", "error"}).textOr("Split failed. Driver was not confirmed.")
                    : QString("Split request failed. Driver was not confirmed."));
        co_return false;
    }
    if (!isShown())
        co_return false;
    // The split stands whatever becomes of the acceptance: a second attempt must see what is left of the order.
    co_await m_auction->session().refresh();
    co_return isShown();
}

Task<> BidAcceptance::payOrConfirm() {
    if (!isShown())
        co_return;
    if (m_buyerPays && m_cost > 0)
        co_return co_await payAndAccept();
    if (co_await confirmDriver(m_auction, m_bid, m_incoterm) && isShown())
        co_await accept();
}

Task<> BidAcceptance::payAndAccept() {
    Json::Array methods;
    {
        const LoadingSheet loading;
        const Subscription following = closeWhenNotShown(*m_auction, loading.sheet());
        try {
            methods = co_await ApiService::getUserPaymentMethods();
            if (methods.empty()) {
                co_await Clock::delay(2s);
                if (isShown())
                    methods = co_await ApiService::getUserPaymentMethods();
            }
        } catch (const Failure& failure) {
            Log::warning("Saved payment methods not loaded: " + failure.message());
        }
    }
    if (!isShown())
        co_return;
    const auto payment = co_await choosePayment(m_auction,
        {
            .bid = m_bid,
            .incoterm = m_incoterm,
            .cost = m_cost,
            .methods = groupShippingMethods(methods),
            .session = m_auction->sharedSession(),
        });
    if (!payment || !isShown())
        co_return;
    // The backend charges by its own rules: neither the method chosen nor what was typed for it is sent anywhere.
    // Payment terms alone are asked for, before the acceptance.
    switch (*payment) {
    case ShippingPaymentChoice::SavedMethod: break;
    case ShippingPaymentChoice::Card:
    case ShippingPaymentChoice::Sepa:
    case ShippingPaymentChoice::Ach:
    case ShippingPaymentChoice::Wire:
        if (!co_await showNewMethodForm(m_auction, *payment, m_auction->sharedSession()->money(m_cost)))
            co_return;
        break;
    case ShippingPaymentChoice::Net30:
    case ShippingPaymentChoice::Net60:
        // The terms sheet stays open while the acceptance runs, so that a refusal of the terms can be tried again from
        // it.
        const ShippingTerms terms{.termDays = *payment == ShippingPaymentChoice::Net60 ? 60 : 30, .amount = m_cost};
        co_return co_await showShippingTerms(
            m_auction, terms, m_auction->businessForm(), m_auction->sharedSession(),
            [self = std::static_pointer_cast<BidAcceptance>(shared_from_this()), terms] {
                return self->acceptOnTerms(terms);
            },
            [weak = std::weak_ptr(std::static_pointer_cast<BidAcceptance>(shared_from_this()))] {
                const auto self = weak.lock();
                return self && self->m_isTermsDoubtTold;
            });
    }
    co_await acceptPaid();
}

Task<bool> BidAcceptance::acceptOnTerms(ShippingTerms terms) {
    // The terms go to the backend before the acceptance, which otherwise charges the shipping at once. A shipping that
    // the order shows deferred already is on terms.
    m_isOnTerms |= m_auction->shipping()->status() == "deferred";
    if (!m_isOnTerms) {
        switch (co_await putShippingOnTerms(terms)) {
        case Result::Accepted: break;
        case Result::Refused: co_return false;
        // Nothing is left to try again from the terms sheet: the order tells.
        case Result::Unknown: co_return true;
        }
    }
    // A refused acceptance is no proof that the bid was not taken: it is sent again from the terms sheet only once the
    // order, read afresh, still has no driver. One that has its driver closes the sheet, and the order shows it.
    if (m_wasAcceptRefused) {
        const auto server = isShown() ? co_await m_auction->session().refresh() : std::nullopt;
        if (!server || !isShown())
            co_return false;
        if (!(*server)["driver_id"].isNull())
            co_return true;
    }
    co_return co_await acceptPaid();
}

Task<BidAcceptance::Result> BidAcceptance::putShippingOnTerms(ShippingTerms terms) {
    if (!isShown())
        co_return Result::Refused;
    const Context banners = where();
    const QString paymentType = terms.paymentType();
    // The buyer asks again: what was told of the last request has been heard.
    m_isTermsDoubtTold = false;
    if (m_wereTermsRefused) {
        // Only the order, read again, tells whether the terms were granted after all; while it cannot be read they
        // are not asked for again.
        const std::optional<bool> isDeferred = co_await isDeferredWhenReadAgain();
        if (!isShown())
            co_return Result::Refused;
        if (!isDeferred) {
            tellInDoubt(*m_claim, banners, RequestKind::Terms);
            co_return Result::Refused;
        }
        if (*isDeferred) {
            m_isOnTerms = true;
            co_return Result::Accepted;
        }
    }
    if (!isShown())
        co_return Result::Refused;
    const Answer answer = co_await answerOf(*m_claim,
        ApiService::chargeShippingPayment(orderId(), paymentType, m_auction->order()["seller_username"].text()),
        RequestKind::Terms);
    switch (answer.outcome) {
    case Outcome::Done: {
        const ShippingChargeOutcome outcome = chargeOutcome(answer.reply, paymentType);
        m_isOnTerms = true;
        if (!isSeen())
            co_return Result::Refused;
        m_auction->shipping()->applyPayment(outcome.status, outcome.paymentType, outcome.dueDate);
        co_return Result::Accepted;
    }
    case Outcome::Refused: {
        // A clear no: the terms sheet stays for another try.
        const ShippingChargeOutcome outcome = answer.reply.isObject()
            ? chargeOutcome(answer.reply, paymentType)
            : ShippingChargeOutcome{.title = "Payment failed", .message = answer.reasonOr("Unknown error")};
        tellRefused(*m_claim, banners, outcome.message, outcome.title);
        m_wereTermsRefused = true;
        co_return Result::Refused;
    }
    case Outcome::InDoubt: break;
    }
    // Terms that the backend granted although no finished answer came back are in the order, read again: asking for
    // them a second time might be refused as settled.
    const auto server = isShown() ? co_await m_auction->session().refresh() : std::nullopt;
    if (server && isDeferred(*server)) {
        m_isOnTerms = true;
        co_return isShown() ? Result::Accepted : Result::Refused;
    }
    if (server && isShown()) {
        // The order, read after the request ended, does not have them: the sheet stays for another try, and the
        // buyer hears that no clear answer came, in the words of terms.
        tellInDoubt(*m_claim, banners, RequestKind::Terms);
        m_isTermsDoubtTold = m_claim->isOfSignedInAccount();
        // They may still be granted: asking again reads the order first.
        m_wereTermsRefused = true;
        co_return Result::Refused;
    }
    // Nothing tells yet, and asking again could grant them twice: the order sheet tells of it until the order, read
    // again, shows what became of them.
    leaveChargeInDoubt(*m_claim, OrderCharges::Record::Order, banners, RequestKind::Terms);
    co_return Result::Unknown;
}

Task<std::optional<bool>> BidAcceptance::isDeferredWhenReadAgain() {
    if (!isShown())
        co_return std::nullopt;
    const auto server = co_await m_auction->session().refresh();
    co_return server ? std::optional{isDeferred(*server)} : std::nullopt;
}

Task<bool> BidAcceptance::acceptPaid() {
    if (!isShown())
        co_return false;
    Result result = Result::Refused;
    {
        const LoadingSheet processing;
        const Subscription following = closeWhenNotShown(*m_auction, processing.sheet());
        result = co_await accept();
    }
    if (result == Result::Accepted)
        co_await sendInvoice();
    co_return result != Result::Refused;
}

Task<BidAcceptance::Result> BidAcceptance::accept() {
    const Context banners = where();
    // After a refusal the bid is offered again once the order and its auction, read afresh, show it still open.
    const Answer answer = co_await answerOf(*m_claim, ApiService::acceptDriverBid(orderId(), m_bid["id"]),
        mayCharge() && !m_isOnTerms ? RequestKind::Payment : RequestKind::Acceptance,
        OrderCharges::Record::OrderAndAuction);
    // What tells whether the bid was taken and its shipping is still owed: the order and its auction, read again.
    const std::shared_ptr<OrderCharges> charges = m_claim->charges();
    switch (answer.outcome) {
    case Outcome::Done: {
        const Json& reply = answer.reply;
        const Json autoCharge = reply["auto_charge"].isObject() ? reply["auto_charge"] : Json();
        // The buyer hears of the outcome also when the order's sheet has closed meanwhile, but only the one who asked.
        tellDone(*m_claim, banners, acceptedBanner(m_bid, autoCharge));
        const bool isSeenHere = isSeen();
        if (isSeenHere) {
            m_auction->session().acceptBid(m_bid["driver_id"], m_bid["driver_username"].textOr());
            m_auction->shipping()->applyAcceptance(reply["shipping_payment_status"].textOr(), autoCharge);
        }
        // Every sheet of the order offers nothing of its shipping until it has read the order and its auction afresh;
        // the list, read once the acceptance has ended, shows what it did.
        charges->awaitRead(Money::Shipping, OrderCharges::Record::OrderAndAuction);
        const bool isOfAccount = m_claim->isOfSignedInAccount();
        m_acceptedBy = m_claim->account();
        m_claim.reset();
        if (isOfAccount)
            m_auction->session().reportUpdate();
        if (isSeenHere)
            m_auction->closeSheet();
        co_return Result::Accepted;
    }
    case Outcome::Refused:
        m_wasAcceptRefused = true;
        tellRefused(*m_claim, banners, answer.reasonOr(texts().failedToAcceptBid()));
        co_return Result::Refused;
    case Outcome::InDoubt:
        // Accepting again could charge twice. An acceptance that charges nothing at once, or whose shipping is on
        // terms, speaks of no payment.
        leaveChargeInDoubt(*m_claim, OrderCharges::Record::OrderAndAuction, banners,
            mayCharge() && !m_isOnTerms ? RequestKind::Payment : RequestKind::Acceptance);
        co_return Result::Unknown;
    }
    co_return Result::Unknown;
}

Task<> BidAcceptance::sendInvoice() {
    // It goes out although the accepted order's sheet has closed by now, but only in the name of the account that
    // accepted: the request takes its token as it starts, here, while that account is the one signed in. Another
    // account signed in since sends nothing and hears nothing of it.
    if (!m_acceptedBy || !m_acceptedBy->isSignedIn())
        co_return;
    const Context banners = where();
    try {
        const Json reply = co_await ApiService::sendInvoiceEmail(orderId());
        if (!reply["success"].isTrue())
            Log::warning("The invoice e-mail was not sent");
        else if (m_acceptedBy->isSignedIn())
            TopNotification::info(banners, texts().invoiceSentToEmail());
    } catch (const Failure& failure) {
        Log::warning("The invoice e-mail was not sent: " + failure.message());
    }
}
