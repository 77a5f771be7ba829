#pragma once

#include "toolkit/view/state.h"

#include <QHash>

/// The money of an order that a request can move. Two requests for the same money of the same order exclude each
/// other, whatever road they take: the shipping is charged at the acceptance of a bid, from the pay sheets, by "Pay
/// Driver Now" and by a direct request to a driver, and a split changes the order that it is charged for.
enum class OrderMoney { WaitingCharges, Shipping };

class OrderCharges;

/// Holds one money of one order from before a request's first wait until the request has ended. Released when it
/// goes, also when its flow unwinds.
class ChargeClaim {
public:
    ChargeClaim(ChargeClaim&& other) noexcept;
    ChargeClaim& operator=(ChargeClaim&&) = delete;
    ~ChargeClaim();

private:
    friend class OrderCharges;
    ChargeClaim(std::shared_ptr<OrderCharges> charges, OrderMoney money);

    std::shared_ptr<OrderCharges> m_charges;
    OrderMoney m_money;
};

/// What is being paid of one order, as every order sheet of the program sees it, and what a read of the order must
/// settle first. A charge is offered only while its money is free.
class OrderCharges : public Model {
public:
    /// What tells whether a charge went through: the order's record, or that and its auction's, which names the bid
    /// that was accepted.
    enum class Record { Order, OrderAndAuction };
    /// A count, not a time: a read settles what arose before it began.
    using ReadMark = quint64;

    explicit OrderCharges(std::shared_ptr<ReadMark> events) : m_events(std::move(events)) {}

    /// A request moves the money now, or moved it while the order was not shown and the order has not been read
    /// since.
    bool isUnderWay(OrderMoney money) const;
    /// A request for it ended without an outcome: the money may have moved, and the order has not been read since.
    bool isInDoubt(OrderMoney money) const;
    bool isFree(OrderMoney money) const { return !isUnderWay(money) && !isInDoubt(money); }
    /// A charge left one of the order's monies to a read of the order that has not been taken yet.
    bool awaitsOrderRead() const;

    /// Nothing while the money is not free: the request is then not to be sent.
    std::optional<ChargeClaim> claim(OrderMoney money);

    /// The charge went through while its sheet showed another order, or none: what it changed is for the next read
    /// of the order to show, and until then it counts as under way.
    void awaitRead(OrderMoney money, Record record);
    /// The charge's outcome is open until a read of the order shows it.
    void leaveInDoubt(OrderMoney money, Record record);

    ReadMark beginRead() const { return *m_events; }
    /// A read that began before the money's last charge ended shows it as it was before: a charge made since would
    /// look owed again.
    bool isStale(OrderMoney money, ReadMark began) const { return began < this->money(money).endedAt; }
    /// The order sheet has taken over a read of the order, or of its auction, that began at the mark.
    void takeOrderRead(ReadMark began);
    void takeAuctionRead(ReadMark began);

    /// Asks the sheet that shows the order to read it again.
    void askForRead() const { m_readsAsked.send(); }
    [[nodiscard]] Subscription onReadAsked(Callback listener) const { return m_readsAsked.listen(std::move(listener)); }

private:
    friend class ChargeClaim;

    /// What a read must show before the money is offered again.
    struct Unsettled {
        ReadMark since = 0;
        bool isDoubt = false;
        bool awaitsOrder = true;
        bool awaitsAuction = false;
    };
    struct Money {
        bool isClaimed = false;
        std::optional<Unsettled> unsettled;
        /// When its last charge ended.
        ReadMark endedAt = 0;
    };

    Money& money(OrderMoney money) { return m_money[static_cast<size_t>(money)]; }
    const Money& money(OrderMoney money) const { return m_money[static_cast<size_t>(money)]; }
    void release(OrderMoney money);
    void leaveToRead(OrderMoney money, Record record, bool isDoubt);
    void takeRead(ReadMark began, bool Unsettled::* awaits);

    const std::shared_ptr<ReadMark> m_events;
    std::array<Money, 2> m_money;
    mutable Stream<> m_readsAsked;
};

/// Every order's charges, for the whole program: shared by every order sheet, every member of a family shown in one
/// and every sheet opened from them, so that no two of them send the same charge.
class ChargesUnderWay {
public:
    /// Those of the order with that id among the orders of the user signed in now. Another account's order of the
    /// same number is another order: nothing that one user paid stands in the way of the next, and a user who comes
    /// back finds his own charges as he left them.
    const std::shared_ptr<OrderCharges>& of(qint64 orderId);

private:
    const std::shared_ptr<OrderCharges::ReadMark> m_events = std::make_shared<OrderCharges::ReadMark>(0);
    /// By user name, then by order id.
    QHash<QString, QHash<qint64, std::shared_ptr<OrderCharges>>> m_orders;
};
