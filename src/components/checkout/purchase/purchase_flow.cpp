#include "components/checkout/purchase/purchase_flow.h"

#include "components/checkout/approval/approval_road_flow.h"
#include "components/checkout/purchase/order_rules.h"
#include "components/checkout/purchase/payment_orders_rules.h"
#include "components/money/request_answer.h"
#include "platform/log.h"
#include "services/backend/api_service.h"
#include "services/localization/app_localizations.h"
#include "services/localization/client_texts.h"

#include <set>

using enum Purchase::Stage;

namespace {

Task<> removePurchasedItemsFromCart(Json::Array items, QString accessToken) {
    std::set<std::pair<qint64, qint64>> removed;
    for (const Json& item : items) {
        const auto productId = parseProductId(item.first({"productId", "id"}));
        const qint64 variantIdx = item["variantIdx"].toInteger().value_or(0);
        if (!productId || !removed.emplace(*productId, variantIdx).second)
            continue;
        try {
            co_await ApiService::removeFromCart(*productId, variantIdx, accessToken);
        } catch (const Failure& failure) {
            Log::warning(QString("Failed to remove cart item %1:%2: ").arg(*productId).arg(variantIdx)
                + failure.message());
        }
    }
}

} // namespace

Purchase::Purchase(CheckoutParameters checkout, PaymentDoubt doubt, quint64 payer)
    : parameters(std::move(checkout)),
      basket(std::make_shared<Basket>(parameters)),
      m_record(parameters.charges),
      m_wallet(parameters.charges->wallet()),
      m_paymentDoubt(doubt) {
    static quint64 lastPayer = 0;
    parameters.payer = payer ? payer : ++lastPayer;
    // The record holds the purchase for as long as it lasts.
    parameters.charges.reset();
}

CheckoutParameters Purchase::checkout() const {
    CheckoutParameters checkout = parameters;
    checkout.charges = m_record.lock();
    return checkout;
}

Purchase::PaymentDoubt Purchase::paymentDoubt() const {
    if (!isOpen())
        return {};
    // Invariant: a payment from the wallet is in doubt until the wallet, read after it ended, tells. Once its record
    // shows this purchase's payment not done, nothing asks of it again; a card's payment in doubt still asks.
    return {
        .ofCard = m_paymentDoubt.ofCard,
        .ofWallet = m_paymentDoubt.ofWallet && !m_wallet->isPaymentNotMade(parameters.payer),
    };
}

bool Purchase::isProcessing() const {
    return m_stage == Checking || m_stage == Preparing || m_stage == Ordering || m_stage == Finishing;
}

bool Purchase::isUnderWay() const {
    // Kept while any of its orders exists or may exist: a checkout of the same lines opened anew would otherwise place
    // again the one whose creation got no clear answer, without a word of it.
    return isProcessing() || isPaidButIncomplete() || (isInterrupted() && (createdCount() > 0 || m_isOrderInDoubt));
}

bool Purchase::admitsRoad(PurchasePresenter& presenter) const {
    const bool isAbandoned = m_stage == Cancelled || (m_stage == Open && !hasCheckout());
    if (isAbandoned)
        presenter.showObjection(ClientTexts::checkoutClosedNoOrder());
    return m_stage == Open && !isAbandoned;
}

Task<bool> Purchase::clearForPayment(Presenter presenter) {
    if (!admitsRoad(*presenter))
        co_return false;
    setStage(Checking);
    if (co_await checkGroupApprovalRequired(presenter))
        co_return false;
    setStage(Open);
    co_return true;
}

Task<> Purchase::buy(std::shared_ptr<Road> road, Presenter presenter) {
    if (isInterrupted())
        co_return co_await resume(presenter);
    if (!admitsRoad(*presenter))
        co_return;
    // What the wallet told stands, also once another payment from it is sent.
    m_paymentDoubt = paymentDoubt();
    // Nothing here can tell whether the earlier payment was taken: whichever road the buyer takes now, by card again,
    // by transfer or on terms, commits to pay for lines that may be paid. The buyer decides, knowing the amount. A
    // payment from the wallet that the wallet's movements show taken is this purchase's: its orders go on it.
    const bool asks =
        isPaymentInDoubt() && !road->objection() && !road->wait() && !road->hasFoundPayment(basket->quote());
    if (asks) {
        setStage(Checking);
        const bool isConfirmed = co_await confirmDespitePayment(*road, presenter);
        setStage(Open);
        if (!isConfirmed || !admitsRoad(*presenter))
            co_return;
    }
    m_road = std::move(road);
    setStage(Checking);
    if (m_road->takesPayment() && co_await checkGroupApprovalRequired(presenter, asks))
        co_return;
    if (co_await prepare(presenter))
        co_await placeOrders(presenter);
}

Task<bool> Purchase::confirmDespitePayment(const Road& road, Presenter presenter) {
    const Quote quote = basket->quote();
    const QString amount = quote.formatCurrency(quote.total());
    if (road.takesPayment())
        co_return co_await presenter->confirmSendingAgain(amount);
    co_return co_await presenter->confirmOrderingDespitePayment(amount);
}

Task<> Purchase::resume(Presenter presenter) {
    if (!isInterrupted())
        co_return;
    // Whatever the checkout that presses, this one or one opened anew for the same lines: an order that may exist and
    // carries no reference by which to look for it is sent again only once the buyer, told which line it is and where
    // to look, says so. The group's owner may have been asked already, and nothing the member can read tells either.
    const bool isOrderUnfound = isUnfoundOrderInDoubt();
    if (isOrderUnfound || m_road->isConclusionInDoubt()) {
        if (m_isAskingToSendAgain)
            co_return;
        const Busy asking{*this, m_isAskingToSendAgain};
        const Quote quote = basket->quote();
        const PricedLine* line = isOrderUnfound ? &quote.lines[createdCount()] : nullptr;
        const bool isConfirmed =
            co_await (line ? presenter->confirmPlacingAgain(line->name(), quote.formatCurrency(line->total()))
                           : presenter->confirmSendingAgain(quote.formatCurrency(quote.total())));
        if (!isConfirmed || !isInterrupted())
            co_return;
    }
    co_await placeOrders(presenter);
}

void Purchase::cancel() {
    if (m_stage != Finished)
        setStage(Cancelled);
    closeCheckout();
}

void Purchase::renewAccessToken(const QString& accessToken) {
    parameters.accessToken = accessToken;
    if (m_road)
        m_road->renewAccessToken(accessToken);
}

Subscription Purchase::attachCheckout(Callback close) {
    closeCheckout();
    auto attachment = std::make_shared<Callback>(std::move(close));
    m_checkout = attachment;
    return attachment;
}

void Purchase::setStage(Stage stage) {
    if (stage == Open) {
        m_road.reset();
        basket->release();
    } else {
        // A missing order may have been refused for its address, so that can still be changed.
        basket->hold(stage == Interrupted ? createdCount() : std::ssize(parameters.items));
    }
    setState(m_stage, stage);
}

bool Purchase::isBuyerSignedIn() const {
    return ApiService::getToken() == parameters.accessToken;
}

Task<bool> Purchase::checkGroupApprovalRequired(Presenter presenter, bool hasAskedOfThePayment) {
    const Json group = co_await findGroupRequiringApproval();
    if (group.isNull())
        co_return false;
    if (hasCheckout() && co_await presenter->showApprovalRequiredDialog(group, basket->quote())) {
        auto road = std::make_shared<ApprovalRoad>(parameters, group);
        // The orders that the owner is asked to approve are to be paid for too, and the earlier payment may stand.
        if (isPaymentInDoubt() && !hasAskedOfThePayment && !co_await confirmDespitePayment(*road, presenter)) {
            setStage(Open);
            co_return true;
        }
        m_road = std::move(road);
        if (co_await prepare(presenter))
            co_await placeOrders(presenter);
    } else {
        cancel();
    }
    co_return true;
}

Task<bool> Purchase::prepare(Presenter presenter) {
    if (!isBuyerSignedIn()) {
        cancel();
        presenter->showObjection(ClientTexts::checkoutClosedNoOrder());
        co_return false;
    }
    const Quote quote = basket->quote();
    if (const auto objection = quote.hasAllAddresses() ? m_road->objection() : texts().selectDeliveryAddress()) {
        setStage(Open);
        presenter->showObjection(*objection);
        co_return false;
    }
    if (const auto wait = m_road->wait()) {
        setStage(Open);
        presenter->showWait(*wait);
        co_return false;
    }
    setStage(Preparing);
    try {
        co_await m_road->prepare(quote);
        co_return true;
    } catch (const Failure& failure) {
        // A refusal in a finished reply is told as a refusal, but the payment may have been taken before it: the next
        // press asks first, naming the amount, as after a lost reply.
        if (m_road->takesPayment() && (answerOf(failure).isInDoubt() || m_road->mayHaveTakenPayment())) {
            const bool isOfWallet = m_road->selection() && m_road->selection()->method == PaymentMethod::Wallet;
            m_paymentDoubt |= {.ofCard = !isOfWallet, .ofWallet = isOfWallet};
        }
        reportFailure(*presenter, failure, Open);
        co_return false;
    }
}

Task<> Purchase::placeOrders(Presenter presenter) {
    setStage(Ordering);
    try {
        co_await createMissingOrders(basket->quote());
        co_await m_road->conclude(basket->quote());
    } catch (const Failure& failure) {
        reportFailure(*presenter, failure, Interrupted);
        if (isUnderWay() && !hasCheckout() && isBuyerSignedIn() && !m_record.expired())
            presenter->reopenCheckout(checkout());
        co_return;
    }
    co_await finish(presenter);
}

Task<> Purchase::createMissingOrders(Quote quote) {
    if (m_mustLookFirst && m_road->paymentReference()) {
        // Until the look has told, the order may exist whatever its creation answered.
        m_isOrderInDoubt = true;
        co_await adoptOrdersPlacedUnseen(quote);
    }
    // One that carries no reference cannot be looked for: it is sent again, as the notice said.
    m_isOrderInDoubt = false;
    m_mustLookFirst = false;
    while (createdCount() < std::ssize(quote.lines)) {
        const PricedLine line = quote.lines[createdCount()];
        const Json record = m_road->nextOrderRecord({quote, m_createdOrderIds});
        QString orderId;
        try {
            orderId = createdOrderId(co_await ApiService::createOrder(record, parameters.accessToken));
        } catch (const Failure& failure) {
            // Only a plain refusal tells that the order does not exist, and not even that for certain: the backend
            // may have created it before it refused. An order that names its payment is looked for by it before it
            // is sent again, after any failure.
            m_isOrderInDoubt = answerOf(failure).isInDoubt();
            m_mustLookFirst = true;
            throw;
        }
        m_createdOrderIds << orderId;
        if (!orderId.isEmpty())
            co_await m_road->announce(line, orderId);
    }
}

Task<> Purchase::adoptOrdersPlacedUnseen(Quote quote) {
    const QString reference = m_road->paymentReference().value_or("");
    // A failure ends the attempt here: an order that was not looked for would be placed twice. The orders are those of
    // whoever is signed in.
    if (!isBuyerSignedIn())
        throw Failure{texts().pleaseLoginFirst()};
    m_isOrderListUnreadable = false;
    const PaymentOrders orders = paymentOrdersIn(co_await ApiService::getUserOrders(), reference);
    if (orders.hasUnreadableEntry) {
        m_isOrderListUnreadable = true;
        throw Failure{"An order of this payment could not be read", Failure::Kind::Format};
    }
    // Orders go out one at a time and no further one before this has run, so only the line that failed is in doubt.
    // Anything else of the payment that the list holds, such as a late copy, counts for no other line.
    const QStringList beyond = ordersBeyondThePlaced(orders, m_createdOrderIds);
    if (!beyond.isEmpty() && createdCount() < std::ssize(quote.lines)) {
        const PricedLine line = quote.lines[createdCount()];
        m_createdOrderIds << beyond.first();
        co_await m_road->announce(line, beyond.first());
    }
}

Task<> Purchase::finish(Presenter presenter) {
    setStage(Finishing);
    const Receipt receipt{basket->quote(), m_createdOrderIds};
    // The cart does not wait for the buyer, who may leave the result open or quit.
    std::optional<Task<>> acknowledged;
    if (isBuyerSignedIn())
        acknowledged = m_road->showResult(presenter, receipt);
    co_await removePurchasedItemsFromCart(parameters.items, parameters.accessToken);
    setStage(Finished);
    if (parameters.onCartChanged)
        parameters.onCartChanged();
    if (acknowledged)
        co_await *acknowledged;

    closeCheckout();
    // The outcome is the buyer's: whoever has signed in since hears nothing of it.
    if (!isBuyerSignedIn())
        co_return;
    if (parameters.onComplete)
        parameters.onComplete();
    // Last, because it has to replace the banner that the callback shows.
    presenter->showSuccess(m_road->successText(receipt));
}

void Purchase::reportFailure(PurchasePresenter& presenter, const Failure& failure, Stage next) {
    // Not the message: a payment service may quote the card in it.
    if (const QString line = m_road->failureLogLine(); !line.isEmpty())
        Log::failure(line);
    Log::failure(
        QString("The purchase stopped after %1 of %2 orders").arg(createdCount()).arg(parameters.items.size()));
    // An order whose creation got no clear answer may exist: the banner tells of that, not of an error in creating it,
    // under the road's title where it has one (a payment that was received).
    std::optional<QString> title = m_road->failureTitle(failure);
    const QString message = !m_isOrderInDoubt ? m_road->failureText(failure)
        : m_road->paymentReference()          ? ClientTexts::orderMayHaveBeenPlaced()
                                              : ClientTexts::orderMayHaveBeenPlacedUnfound();
    if (m_isOrderInDoubt && !title)
        title = ClientTexts::orderMayHaveBeenPlacedTitle();
    setStage(next);
    // The outcome is the buyer's: whoever has signed in since hears nothing of it.
    if (isBuyerSignedIn())
        presenter.showFailure(message, failure, title);
}

void Purchase::closeCheckout() {
    if (const auto close = std::exchange(m_checkout, {}).lock())
        (*close)();
}
