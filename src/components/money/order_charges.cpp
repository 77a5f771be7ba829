#include "components/money/order_charges.h"

#include "components/money/charge_doubt_view.h"

#include "services/backend/api_service.h"

ChargeClaim::ChargeClaim(std::shared_ptr<OrderCharges> charges, Money money, int session)
    : m_charges(std::move(charges)), m_money(money), m_session(session) {}

ChargeClaim::ChargeClaim(ChargeClaim&& other) noexcept
    : m_charges(std::exchange(other.m_charges, nullptr)), m_money(other.m_money), m_session(other.m_session) {}

ChargeClaim::~ChargeClaim() {
    if (m_charges)
        m_charges->release(m_money);
}

bool ClaimAccount::isSignedIn() const {
    // A count that every sign-in and sign-out raises: the same user signed in again is another session.
    return m_session == ApiService::currentSessionId();
}

bool OrderCharges::isUnderWay(Money money) const {
    const Held& held = this->money(money);
    return held.isClaimed || (held.unsettled && !held.unsettled->isDoubt);
}

bool OrderCharges::isInDoubt(Money money) const {
    const Held& held = this->money(money);
    return held.unsettled && held.unsettled->isDoubt;
}

bool OrderCharges::isUnread(Money money) const {
    const Held& held = this->money(money);
    return held.unsettled && !held.unsettled->isDoubt && held.unsettled->isReadFailed;
}

bool OrderCharges::isHeldUntilRead(Control control) const {
    for (size_t index = 0; index < moneyCount; ++index) {
        const auto money = static_cast<Money>(index);
        if (holds(money, control) && (isInDoubt(money) || isUnread(money)))
            return true;
    }
    return false;
}

bool OrderCharges::awaitsOrderRead() const {
    return std::ranges::any_of(m_money, [](const Held& held) { return held.unsettled && held.unsettled->awaitsOrder; });
}

namespace {

constexpr std::array<Control, 10> orderControls{Control::PayWaitingCharges, Control::PayShipping, Control::StartAuction,
    Control::AcceptBid, Control::CancelDriverRequest, Control::RequestDriver, Control::SplitOrder, Control::OwnShipping,
    Control::ConfirmReceipt, Control::CancelOrder};

using Row = std::array<bool, controlCount>;

constexpr Row rowOf(std::initializer_list<Control> controls) {
    Row row{};
    for (const Control control : controls)
        row[static_cast<size_t>(control)] = true;
    return row;
}

constexpr Row orderRow(std::initializer_list<Control> more = {}) {
    Row row{};
    for (const Control control : orderControls)
        row[static_cast<size_t>(control)] = true;
    for (const Control control : more)
        row[static_cast<size_t>(control)] = true;
    return row;
}

/// By money of the request, then by control.
constexpr std::array<Row, 4> holdingTable{
    /* WaitingCharges */ orderRow(),
    /* Shipping */ orderRow(),
    /* Standing: also what a group's approval is */ orderRow({Control::DecideApproval}),
    /* Balance */ rowOf({Control::TopUp, Control::PayFromWallet}),
};

} // namespace

bool holds(Money request, Control control) {
    return holdingTable[static_cast<size_t>(request)][static_cast<size_t>(control)];
}

bool OrderCharges::mayOffer(Control control, ReadMark shownAt) const {
    for (size_t index = 0; index < moneyCount; ++index) {
        const Held& held = m_money[index];
        if (!holds(static_cast<Money>(index), control))
            continue;
        if (held.isClaimed || held.unsettled || shownAt < held.endedAt)
            return false;
    }
    return true;
}

std::optional<Money> OrderCharges::doubtHolding(Control control) const {
    for (size_t index = 0; index < moneyCount; ++index) {
        const auto money = static_cast<Money>(index);
        if (holds(money, control) && isInDoubt(money))
            return money;
    }
    return std::nullopt;
}

bool OrderCharges::isStale(ReadMark began) const {
    return std::ranges::any_of(m_money, [began](const Held& held) { return began < held.endedAt; });
}

std::optional<ChargeClaim> OrderCharges::claim(Money money) {
    if (!isFree(money))
        return std::nullopt;
    // The buyer acts again: what was said of an earlier request's doubt, and of what a read found of it, has been
    // heard.
    this->money(money).doubt.reset();
    if (money == Money::Balance)
        m_settledDoubt.reset();
    this->money(money).isSent = false;
    setState(this->money(money).isClaimed, true);
    return ChargeClaim{
        std::static_pointer_cast<OrderCharges>(shared_from_this()), money, ApiService::currentSessionId()};
}

void OrderCharges::release(Money money) {
    Held& held = this->money(money);
    // Nothing went out: what every sheet read of the subject is as true as before.
    if (!held.isSent && !held.unsettled) {
        setState(held.isClaimed, false);
        return;
    }
    // A request that left the money to a read ended when it did so, and the read it asked for shows what it did; a
    // step of it that ended later ended later.
    held.endedAt = std::max(held.endedAt, held.unsettled ? held.unsettled->since : ++*m_events);
    endForWallet();
    setState(held.isClaimed, false);
    tellRequestEnded(money);
}

void OrderCharges::noteRequestEnded(Money money) {
    // Its end is marked and told here: a release with nothing sent since changes nothing more of what was read.
    this->money(money).isSent = false;
    this->money(money).endedAt = ++*m_events;
    endForWallet();
    tellRequestEnded(money);
}

void OrderCharges::tellRequestEnded(Money money) const {
    // One that left the money to a read has asked for it already.
    if (!this->money(money).unsettled)
        m_requestsEnded.send();
}

void OrderCharges::endForWallet() const {
    if (const auto wallet = m_wallet.lock())
        wallet->noteRequestEnded(Money::Balance);
}

void OrderCharges::awaitRead(Money money, Record record, std::optional<RequestKind> refused) {
    leaveToRead(money, record, false);
    if (Held& held = this->money(money); !held.unsettled->isDoubt)
        held.unsettled->refused = refused;
}

void OrderCharges::noteReadFailed(ReadMark began) {
    bool isChanged = false;
    for (size_t index = 0; index < moneyCount; ++index) {
        Held& held = m_money[index];
        // Invariant: a control is held with no word only while a request or a read is under way. A refusal whose read
        // failed is held as a doubt, with its notice and a way to read again.
        if (!held.unsettled || held.unsettled->isDoubt || began < held.unsettled->since)
            continue;
        isChanged = true;
        if (!held.unsettled->refused) {
            held.unsettled->isReadFailed = true;
            continue;
        }
        held.unsettled->isDoubt = true;
        held.doubt = held.unsettled->refused;
        if (static_cast<Money>(index) == Money::Balance)
            m_settledDoubt.reset();
    }
    if (isChanged)
        changed();
}

void OrderCharges::leaveInDoubt(Money money, Record record, std::optional<RequestKind> kind) {
    if (kind)
        this->money(money).doubt = kind;
    if (money == Money::Balance)
        m_settledDoubt.reset();
    leaveToRead(money, record, true);
}

void OrderCharges::leaveToRead(Money money, Record record, bool isDoubt) {
    Held& held = this->money(money);
    // A doubt stays one until a read settles it.
    const bool wasDoubt = held.unsettled && held.unsettled->isDoubt;
    held.unsettled = Unsettled{
        .since = ++*m_events,
        .isDoubt = isDoubt || wasDoubt,
        .awaitsAuction = record == Record::OrderAndAuction,
    };
    // Also a read under way now began before the request ended.
    held.endedAt = std::max(held.endedAt, held.unsettled->since);
    changed();
    askForRead();
}

std::vector<OrderCharges::Settled> OrderCharges::takeOrderRead(ReadMark began) {
    return takeRead(began, &Unsettled::awaitsOrder);
}

std::vector<OrderCharges::Settled> OrderCharges::takeAuctionRead(ReadMark began) {
    return takeRead(began, &Unsettled::awaitsAuction);
}

std::vector<OrderCharges::Settled> OrderCharges::takeRead(ReadMark began, bool Unsettled::* awaits) {
    bool isSettled = false;
    std::vector<Settled> settled;
    for (size_t index = 0; index < moneyCount; ++index) {
        Held& held = m_money[index];
        // A read that began before the request ended may show the subject as it was before it.
        if (!held.unsettled || began < held.unsettled->since)
            continue;
        held.unsettled.value().*awaits = false;
        if (!held.unsettled->awaitsOrder && !held.unsettled->awaitsAuction) {
            if (held.unsettled->isDoubt)
                settled.push_back({static_cast<Money>(index), held.doubt});
            held.unsettled.reset();
            isSettled = true;
        }
    }
    if (isSettled)
        changed();
    return settled;
}

std::optional<WalletListing> OrderCharges::listedBefore() const {
    // A listing read before a request on the wallet ended may lack that request's movement, which would then pass for
    // the next one's.
    if (!m_listed || isStale(Money::Balance, m_listed->began))
        return std::nullopt;
    return m_listed->listing;
}

bool OrderCharges::noteWalletMove(WalletMove::Kind kind, double amount, quint64 payer) {
    const auto before = listedBefore();
    if (!before)
        return false;
    m_move = WalletMove{.kind = kind, .amount = amount, .before = *before, .payer = payer};
    m_settledMove.reset();
    if (kind == WalletMove::Kind::Payment)
        m_payments.remove(payer);
    return true;
}

std::vector<OrderCharges::WalletSettled> OrderCharges::takeWalletRead(const Json& reply, ReadMark began) {
    const auto listing = WalletListing::read(reply);
    if (listing && !isStale(Money::Balance, began) && (!m_listed || m_listed->began <= began))
        m_listed = Listed{*listing, began};
    Held& held = money(Money::Balance);
    // A read that began before the request ended may show the wallet as it was before it.
    if (!held.unsettled || began < held.unsettled->since)
        return {};
    if (!m_move) {
        takeOrderRead(began);
        return {};
    }
    // Invariant: a request on the wallet is offered again only once a read that began after it ended shows that it
    // left no movement and the balance as it was; its own movement settles it as done, so that it is never done twice.
    const WalletFinding finding = findingOf(*m_move, reply);
    if (finding == WalletFinding::Unknown) {
        // A refusal that the wallet cannot confirm is told as the doubt it is, with a way to read the wallet again.
        if (!held.unsettled->isDoubt) {
            held.unsettled->isDoubt = true;
            held.doubt = m_move->kind == WalletMove::Kind::TopUp ? RequestKind::TopUp : RequestKind::WalletPayment;
            changed();
        }
        return {};
    }
    const WalletSettled settled{
        .kind = m_move->kind,
        .amount = m_move->amount,
        .isDone = finding == WalletFinding::Done,
        .wasDoubt = held.unsettled->isDoubt,
        .payer = m_move->payer,
    };
    // Invariant: a doubt that the wallet settled is told as what the read found, never again as a doubt.
    if (settled.wasDoubt)
        m_settledDoubt = settled;
    m_settledMove = settled;
    held.unsettled.reset();
    if (settled.kind == WalletMove::Kind::Payment)
        m_payments.insert(m_move->payer, settled);
    m_move.reset();
    changed();
    return {settled};
}

bool OrderCharges::hasFoundPayment(double amount, quint64 payer) const {
    // Invariant: a payment found in the wallet pays for the orders of the purchase that sent it, and of no other.
    const auto payment = m_payments.constFind(payer);
    return payment != m_payments.cend() && payment->isDone && isSameCents(payment->amount, amount);
}

bool OrderCharges::isPaymentNotMade(quint64 payer) const {
    const auto payment = m_payments.constFind(payer);
    return payment != m_payments.cend() && !payment->isDone;
}

bool OrderCharges::takeFoundPayment(double amount, quint64 payer) {
    if (!hasFoundPayment(amount, payer))
        return false;
    m_payments.remove(payer);
    return true;
}

Task<WalletRead> readWallet(std::shared_ptr<OrderCharges> wallet) {
    const int session = ApiService::currentSessionId();
    WalletRead read;
    // Invariant: a request on the wallet is settled by the wallet of the account that sent it, read in its name, and
    // by no other. Another account's wallet, with no such movement and the same balance, would pass it for one not
    // done, to be sent again; a flow that ends after a sign-out reads nothing for the account that has left.
    if (wallet->account() && wallet->account() != ApiService::currentUsername().value_or(QString{}))
        co_return read;
    try {
        FreshRead fresh = co_await readFresh(wallet, [] { return ApiService::getWallet(); });
        read.reply = std::move(fresh.reply);
        read.began = fresh.began;
    } catch (const Failure&) {
        co_return read;
    }
    // Another account's wallet is not this record's.
    if (session != ApiService::currentSessionId())
        co_return read;
    read.settled = wallet->takeWalletRead(read.reply, read.began);
    read.isTaken = true;
    co_return read;
}

Task<FreshRead> readFresh(std::shared_ptr<OrderCharges> charges, std::function<Task<Json>()> read) {
    for (;;) {
        const OrderCharges::ReadMark began = charges->beginRead();
        Json reply;
        try {
            reply = co_await read();
        } catch (const Failure&) {
            charges->noteReadFailed(began);
            throw;
        }
        if (!charges->isStale(began))
            co_return FreshRead{std::move(reply), began};
    }
}

ChargesUnderWay::Account& ChargesUnderWay::signedIn() {
    return m_accounts[ApiService::currentUsername().value_or(QString{})];
}

const ChargesUnderWay::Account* ChargesUnderWay::signedIn() const {
    const auto account = m_accounts.constFind(ApiService::currentUsername().value_or(QString{}));
    return account == m_accounts.cend() ? nullptr : &*account;
}

const std::shared_ptr<OrderCharges>& ChargesUnderWay::of(qint64 orderId) {
    const std::shared_ptr<OrderCharges>& wallet = this->wallet();
    Account& account = signedIn();
    auto& charges = account.orders[orderId];
    if (!charges) {
        charges = std::make_shared<OrderCharges>(m_events, wallet);
        // Only the account that asked hears of its requests; the record holds what it follows, and ends with it.
        account.followedOrders
            .push_back(charges->onRequestEnded([this, username = ApiService::currentUsername().value_or(QString{})] {
                if (ApiService::currentUsername().value_or(QString{}) == username)
                    m_orderRequestsEnded.send();
            }));
    }
    return charges;
}

const std::shared_ptr<OrderCharges>& ChargesUnderWay::wallet() {
    auto& charges = signedIn().wallet;
    if (!charges)
        charges = std::make_shared<OrderCharges>(m_events, ApiService::currentUsername().value_or(QString{}));
    return charges;
}

const std::shared_ptr<OrderCharges>& ChargesUnderWay::approval(qint64 approvalId) {
    auto& charges = signedIn().approvals[approvalId];
    if (!charges)
        charges = std::make_shared<OrderCharges>(m_events);
    return charges;
}

ChargesUnderWay::Purchases& ChargesUnderWay::purchases() {
    return signedIn().purchases;
}

bool ChargesUnderWay::isStale(qint64 orderId, OrderCharges::ReadMark began) const {
    const Account* account = signedIn();
    const auto charges = account ? account->orders.value(orderId) : nullptr;
    return charges && charges->isStale(began);
}
