#pragma once

#include "components/money/wallet_moves.h"
#include "platform/task.h"
#include "toolkit/json.h"
#include "toolkit/view/state.h"

#include <QHash>

/// What a request can move or change. Two requests for the same money of the same subject exclude each other,
/// whatever road they take.
enum class Money {
    /// An order's waiting charges.
    WaitingCharges,
    /// An order's shipping: charged at the acceptance of a bid, from the pay sheets, by "Pay Driver Now" and by a
    /// direct request to a driver, put on terms, and moved to another order by a split.
    Shipping,
    /// What an order is: its cancellation.
    Standing,
    /// The wallet's balance: a top-up, a payment from it.
    Balance,
};

/// A control that sends a request on an order, on the wallet or on a group's approval of a purchase. Each asks the
/// record of its subject whether it may be offered (`OrderCharges::mayOffer`) before it is shown live and again
/// before it sends.
enum class Control {
    PayWaitingCharges,
    /// The pay sheets of the shipping and "Pay Driver Now", also when they put it on payment terms; the terms of an
    /// acceptance are asked for under the acceptance's own claim.
    PayShipping,
    StartAuction,
    AcceptBid,
    /// "Cancel driver request": the end of an auction under way.
    CancelDriverRequest,
    /// A direct request to a driver, with a split or without.
    RequestDriver,
    SplitOrder,
    /// "Arrange Shipping Yourself".
    OwnShipping,
    ConfirmReceipt,
    CancelOrder,
    TopUp,
    /// The checkout's payment from the wallet.
    PayFromWallet,
    /// A group owner's approval or rejection of a member's purchase.
    DecideApproval,
};
inline constexpr size_t controlCount = static_cast<size_t>(Control::DecideApproval) + 1;

/// Whether a request for that money, while it is in flight, in doubt or waiting for a read of its subject, holds the
/// control. Every request on an order holds every control of that order: a charge, a split or a cancellation changes
/// what each of the others would do. The wallet's requests hold the wallet's controls. The one table that every
/// control of the program asks through `OrderCharges::mayOffer`.
bool holds(Money request, Control control);

class OrderCharges;
/// The words in which the buyer hears of a request whose outcome is open (charge_doubt_view.h).
enum class RequestKind;

/// The account that took a claim, for a step that follows the claim's request once the claim is let go (the invoice of
/// an acceptance): that step goes out, and is told of, only while the account is still the one signed in.
class ClaimAccount {
public:
    bool isSignedIn() const;

private:
    friend class ChargeClaim;
    explicit ClaimAccount(int session) : m_session(session) {}

    int m_session;
};

/// Holds one money of one subject from before a request's first wait until the request has ended. Released when it
/// goes, also when its flow unwinds. It belongs to the account that was signed in when it was taken.
class ChargeClaim {
public:
    ChargeClaim(ChargeClaim&& other) noexcept;
    ChargeClaim& operator=(ChargeClaim&&) = delete;
    ~ChargeClaim();

    /// Whether the account that took the claim is still the one signed in: only that account hears of the outcome.
    bool isOfSignedInAccount() const { return account().isSignedIn(); }
    ClaimAccount account() const { return ClaimAccount{m_session}; }
    /// The record that the claim holds, that of the account that took it.
    const std::shared_ptr<OrderCharges>& charges() const { return m_charges; }
    Money money() const { return m_money; }

private:
    friend class OrderCharges;
    ChargeClaim(std::shared_ptr<OrderCharges> charges, Money money, int session);

    std::shared_ptr<OrderCharges> m_charges;
    Money m_money;
    int m_session;
};

/// What is being moved of one subject (an order, or the wallet), as every sheet of the program sees it, and what a
/// read of the subject must settle first. A request is offered only while its money is free.
class OrderCharges : public Model {
public:
    /// What tells whether a request went through: the subject's record, or an order's and its auction's, which names
    /// the bid that was accepted.
    enum class Record { Order, OrderAndAuction };
    /// A count, not a time: a read settles what arose before it began. One count for the whole program, so that a
    /// mark taken for a list compares with every subject in it.
    using ReadMark = quint64;

    /// An order's record knows the wallet of its account: the backend may charge the order's money from it, or give
    /// it back there, so that a request on the order ends for the wallet too.
    explicit OrderCharges(std::shared_ptr<ReadMark> events, std::weak_ptr<OrderCharges> wallet = {})
        : m_events(std::move(events)), m_wallet(std::move(wallet)) {}
    /// The record of the wallet of the account of that user name: only a read in that account's name is its own.
    OrderCharges(std::shared_ptr<ReadMark> events, QString account)
        : m_account(std::move(account)), m_events(std::move(events)) {}

    /// The user whose wallet this record is, for a wallet's record.
    const std::optional<QString>& account() const { return m_account; }

    /// A request moves the money now, or ended and the subject has not been read since.
    bool isUnderWay(Money money) const;
    /// A request for it ended without an outcome: the money may have moved, and the subject has not been read since.
    bool isInDoubt(Money money) const;
    bool isFree(Money money) const { return !isUnderWay(money) && !isInDoubt(money); }
    /// A request left one of the monies to a read of the subject that has not been taken yet.
    bool awaitsOrderRead() const;

    /// Whether the control may be offered now to a sheet that shows the subject as read at the mark: no request that
    /// holds it (`holds`) is in flight, in doubt or waiting for a read, and none has ended since the read began. The
    /// one question that every control asks before it is offered and again before it sends.
    bool mayOffer(Control control, ReadMark shownAt) const;
    /// The same, for a control whose sheet shows nothing read of the subject (a Top Up sheet).
    bool mayOffer(Control control) const { return mayOffer(control, std::numeric_limits<ReadMark>::max()); }
    /// The money of a request in doubt that holds the control, so that its sheet tells that doubt in that request's
    /// words; nothing while none is in doubt.
    std::optional<Money> doubtHolding(Control control) const;

    /// Nothing while the money is not free: the request is then not to be sent.
    std::optional<ChargeClaim> claim(Money money);
    /// A request for the claimed money is on its way. A claim let go before any was sent leaves what was read as it
    /// was.
    void noteRequestSent(Money money) { this->money(money).isSent = true; }
    /// A request for the claimed money has ended, and the claim holds it on for a step that follows: from now on a read
    /// that began before is stale, as after the claim's release, which then adds nothing unless another was sent.
    void noteRequestEnded(Money money);

    /// The request ended with an answer that the sheet that sent it could not show: the next read of the subject
    /// shows what it did, and until then the money counts as under way. Also after a refusal of the request of that
    /// kind, since a refusal that came after the work was done is no proof that it was not done.
    void awaitRead(Money money, Record record, std::optional<RequestKind> refused = {});
    /// A read of the subject that began at the mark has failed. A refusal that only a read could confirm is from now
    /// on the doubt it is, told in its request's words with a way to read again, rather than a control held with no
    /// word while nothing is under way; a request that was done waits for a read that has failed (`isUnread`).
    void noteReadFailed(ReadMark began);
    /// The money's request was done, and the read that is to show what it did has failed: what a sheet shows of the
    /// subject is older than it, so the money and every control that it holds wait for a read that the buyer asks for.
    bool isUnread(Money money) const;
    /// Held by a doubt or by a read that failed: nothing is under way, and only a read that the buyer asks for
    /// settles it. Such a control is shown held, not busy.
    bool isHeldUntilRead(Control control) const;
    /// The request's outcome is open until a read of the subject shows it. A request that names its kind is told of
    /// in its words until the money is claimed again.
    void leaveInDoubt(Money money, Record record, std::optional<RequestKind> kind = {});
    /// The kind of the last request for the money whose outcome was left open, from then until the money is claimed
    /// again: while the doubt stands its notice stands in place of the control, and once a read has settled it, beside
    /// the control offered again, until the buyer acts.
    std::optional<RequestKind> doubtOf(Money money) const { return this->money(money).doubt; }
    /// A read has shown what became of the money: nothing is left to say of an earlier doubt.
    void forgetDoubt(Money money) { this->money(money).doubt.reset(); }
    /// The kind of the request whose outcome is open now, while no read has settled it.
    std::optional<RequestKind> doubtKindOf(Money money) const {
        return isInDoubt(money) ? doubtOf(money) : std::nullopt;
    }

    ReadMark beginRead() const { return *m_events; }
    /// A read that began before the money's last request ended shows it as it was before: a charge made since would
    /// look owed again. A cancellation changes what every money of the order is for: a read older than it is stale for
    /// each of them, or it would offer a charge of an order that may be cancelled.
    bool isStale(Money money, ReadMark began) const {
        return began < this->money(money).endedAt || began < this->money(Money::Standing).endedAt;
    }
    /// The same for any money of the subject: such a record neither offers the money again nor replaces what the
    /// request showed.
    bool isStale(ReadMark began) const;
    /// A doubt that a read settled: the money and the kind of the request that left it, so that the sheet tells what
    /// the read found in the words of a finished answer.
    struct Settled {
        Money money;
        std::optional<RequestKind> kind;
    };
    /// The sheet has taken over a read of the subject, or of an order's auction, that began at the mark. Gives the
    /// doubts that this settled: what the read shows replaces what was said of them.
    std::vector<Settled> takeOrderRead(ReadMark began);
    std::vector<Settled> takeAuctionRead(ReadMark began);

    // The wallet's part: a request on the wallet is told by the wallet's movements. Its record knows what the wallet
    // listed before the request was sent, and what the request was, so that a read after it ended tells whether it
    // was done: its own movement settles it as done, none beside a balance as it was as not done.

    /// What the last read of the wallet listed, while no request on the wallet has ended since it began; nothing else
    /// tells which movements a request found there already.
    std::optional<WalletListing> listedBefore() const;
    /// The claimed request is about to be sent: of that kind and amount, onto the wallet as it was last listed, for the
    /// purchase that it pays for. False, and nothing is noted, while no such listing is known: the wallet is to be read
    /// first.
    bool noteWalletMove(WalletMove::Kind kind, double amount, quint64 payer = 0);
    /// A request on the wallet that a read has settled.
    struct WalletSettled {
        WalletMove::Kind kind;
        double amount = 0;
        bool isDone = false;
        /// Its outcome had been left open, rather than refused.
        bool wasDoubt = false;
        /// The purchase that a payment paid for.
        quint64 payer = 0;
    };
    /// The sheet has taken over a read of the wallet that began at the mark. A read that began after the request on
    /// the wallet ended settles it by what its movements tell; one that cannot tell leaves it in doubt.
    std::vector<WalletSettled> takeWalletRead(const Json& reply, ReadMark began);
    /// A payment from the wallet of that amount, sent for that purchase, that a read found done and no order has named
    /// yet: that purchase's orders are placed on it rather than on a second debit. Taken once, and by no other
    /// purchase, whatever its total: another purchase's orders on it would be orders that nobody paid for.
    bool takeFoundPayment(double amount, quint64 payer);
    /// Whether `takeFoundPayment` would take it.
    bool hasFoundPayment(double amount, quint64 payer) const;
    /// A read has shown that the last payment from the wallet sent for that purchase was not done: nothing left the
    /// wallet for it, and its doubt is over. Until the purchase sends another.
    bool isPaymentNotMade(quint64 payer) const;
    /// The last request on the wallet whose outcome had been left open, as the read that settled it found it: told in
    /// place of its doubt, beside the control offered again, from then until the wallet is claimed again.
    const std::optional<WalletSettled>& settledDoubt() const { return m_settledDoubt; }
    /// The last request on the wallet, once a read has settled it, whichever sheet's read that was; until another is
    /// about to be sent. Its claim keeps it the claimant's own.
    const std::optional<WalletSettled>& settledMove() const { return m_settledMove; }

    /// Asks the sheet that shows the subject to read it again.
    void askForRead() const { m_readsAsked.send(); }
    [[nodiscard]] Subscription onReadAsked(Callback listener) const { return m_readsAsked.listen(std::move(listener)); }
    /// A request on the subject has ended, here or as the wallet of an order's request: what a sheet shows of the
    /// subject was read before and may show it as it was, so that sheet reads it again.
    [[nodiscard]] Subscription onRequestEnded(Callback listener) const {
        return m_requestsEnded.listen(std::move(listener));
    }

private:
    friend class ChargeClaim;

    /// What a read must show before the money is offered again.
    struct Unsettled {
        ReadMark since = 0;
        bool isDoubt = false;
        bool awaitsOrder = true;
        bool awaitsAuction = false;
        /// The kind of a refused request that the read is to confirm.
        std::optional<RequestKind> refused;
        /// A read begun since has failed.
        bool isReadFailed = false;
    };
    struct Held {
        bool isClaimed = false;
        /// A request went out under the claim.
        bool isSent = false;
        std::optional<Unsettled> unsettled;
        std::optional<RequestKind> doubt;
        /// When its last request ended.
        ReadMark endedAt = 0;
    };
    static constexpr size_t moneyCount = 4;

    Held& money(Money money) { return m_money[static_cast<size_t>(money)]; }
    const Held& money(Money money) const { return m_money[static_cast<size_t>(money)]; }
    void release(Money money);
    void leaveToRead(Money money, Record record, bool isDoubt);
    std::vector<Settled> takeRead(ReadMark began, bool Unsettled::* awaits);
    /// A read of the wallet that began before now may show it as it was before the request that has just ended.
    void endForWallet() const;
    void tellRequestEnded(Money money) const;

    struct Listed {
        WalletListing listing;
        ReadMark began = 0;
    };
    std::optional<Listed> m_listed;
    /// The last request on the wallet, from before it was sent until a read settles it.
    std::optional<WalletMove> m_move;
    /// The last payment from the wallet of each purchase, as a read settled it: whether it was done, of what amount.
    QHash<quint64, WalletSettled> m_payments;
    std::optional<WalletSettled> m_settledDoubt;
    std::optional<WalletSettled> m_settledMove;
    const std::optional<QString> m_account;
    const std::shared_ptr<ReadMark> m_events;
    const std::weak_ptr<OrderCharges> m_wallet;
    std::array<Held, moneyCount> m_money;
    mutable Stream<> m_readsAsked;
    mutable Stream<> m_requestsEnded;
};

/// A read of a subject, as the sheets take it: the reply and when it began.
struct FreshRead {
    Json reply;
    OrderCharges::ReadMark began = 0;
};
/// Reads the subject (the order, or its auction) until a read has begun after the last request on it ended: one that
/// began before shows the subject as it was before that request, and would offer its money again or take back what the
/// request showed. Each read again follows a request that ended meanwhile, so it comes to an end. A failure of the
/// read goes to the caller.
Task<FreshRead> readFresh(std::shared_ptr<OrderCharges> charges, std::function<Task<Json>()> read);

/// A read of the wallet that the record has taken.
struct WalletRead {
    Json reply;
    OrderCharges::ReadMark began = 0;
    /// The requests that the read settled.
    std::vector<OrderCharges::WalletSettled> settled;
    /// Read for the account that is signed in now: a reply of another account's session is dropped.
    bool isTaken = false;
};
/// Reads the wallet afresh (after the last request on it ended) and hands the reply to the record, which settles what
/// its movements tell. Only while the record's account is signed in: nothing is read for it in another's name.
Task<WalletRead> readWallet(std::shared_ptr<OrderCharges> wallet);

/// A purchase of the cart: its payment intent, its orders and a group member's request for the owner's approval. The
/// record of the account that started it holds it, so that every checkout of the same lines goes on with it rather
/// than paying a second time, also after the buyer has signed out and in again, and no other account ever sees it.
class PurchaseUnderWay : public Model {
public:
    /// The cart's lines that it buys.
    virtual const Json::Array& lines() const = 0;
    /// Whether a second checkout of the same lines could pay or order twice.
    virtual bool isUnderWay() const = 0;
    /// A payment was sent and no verdict came back: the next purchase of these lines has to know.
    virtual bool isPaymentInDoubt() const = 0;
    /// Gives way to a purchase of some of the same lines. What runs goes on.
    virtual void cancel() = 0;
    /// The buyer has signed in again, and the earlier token may be void.
    virtual void renewAccessToken(const QString& accessToken) = 0;
};

/// The one record of money in flight, for the whole program: every request that moves money or changes what an
/// order is claims its subject here before it is sent. Shared by every order sheet, every member of a family shown
/// in one, every sheet opened from them, the wallet's sheets and every checkout, so that no two of them send the same
/// request.
class ChargesUnderWay {
public:
    using Purchases = std::vector<std::shared_ptr<PurchaseUnderWay>>;

    /// Those of the order with that id among the orders of the user signed in now. Another account's order of the
    /// same number is another order: nothing that one user paid stands in the way of the next, and a user who comes
    /// back finds his own charges as he left them.
    const std::shared_ptr<OrderCharges>& of(qint64 orderId);
    /// Those of the wallet of the user signed in now.
    const std::shared_ptr<OrderCharges>& wallet();
    /// Those of a member's purchase that waits for the approval of the group's owner signed in now: a decision on it
    /// claims its standing, and holds it across a sign-out and another sign-in of the same owner.
    const std::shared_ptr<OrderCharges>& approval(qint64 approvalId);
    /// The purchases of the user signed in now that have not been let go. They last as long as the record, whether or
    /// not a checkout shows them.
    Purchases& purchases();

    /// For a read of many subjects at once, such as the orders list.
    OrderCharges::ReadMark beginRead() const { return *m_events; }
    /// Whether the entry of that order in a list read at the mark is older than the order's last request.
    bool isStale(qint64 orderId, OrderCharges::ReadMark began) const;
    /// A request on an order of the user signed in has ended, whether or not a sheet of the order is still open: a
    /// list of the orders shows what it did once it has read them again.
    [[nodiscard]] Subscription onOrderRequestEnded(Callback listener) {
        return m_orderRequestsEnded.listen(std::move(listener));
    }

private:
    struct Account {
        QHash<qint64, std::shared_ptr<OrderCharges>> orders;
        QHash<qint64, std::shared_ptr<OrderCharges>> approvals;
        std::vector<Subscription> followedOrders;
        std::shared_ptr<OrderCharges> wallet;
        Purchases purchases;
    };

    Account& signedIn();
    const Account* signedIn() const;

    const std::shared_ptr<OrderCharges::ReadMark> m_events = std::make_shared<OrderCharges::ReadMark>(0);
    /// By user name.
    QHash<QString, Account> m_accounts;
    Stream<> m_orderRequestsEnded;
};
