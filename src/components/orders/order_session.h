#pragma once

#include "components/money/order_charges.h"
#include "toolkit/json.h"

/// The order sheet's own copy of the order, for as long as the sheet is open. The sheet's sections read it; other
/// owners change it only through the named methods below, and the refresh replaces it whole.
class OrderSession : public Model {
public:
    struct Options {
        /// The record that the sheet was opened with; it is never changed.
        Json order;
        /// "de" gives German separators.
        QString numberFormat;
        /// After the sheet changed the order at the backend; not after a refresh.
        Callback onOrderUpdated;
        /// Opens another order in a sheet of its own, with the same callback and number format.
        std::function<void(Json order)> openOrder;
        /// What is being paid of every order, shared by every order sheet; a session without one keeps its own.
        std::shared_ptr<ChargesUnderWay> charges;
        /// When the record was read, as a list read it; left out, it counts as read before any request.
        OrderCharges::ReadMark readAt = 0;
    };

    explicit OrderSession(Options options);

    const Json& order() const { return m_order; }
    const Json& openedWith() const { return m_options.order; }
    /// The id of the order shown; none when it has no whole-number id.
    std::optional<qint64> shownId() const;
    /// Whether the sheet is still open and shows this order. Replies for any other are dropped.
    bool isShowing(qint64 orderId) const;
    /// Where banners about the order appear.
    const Context& context() const { return m_context; }
    /// What is being paid of the order with that id.
    const std::shared_ptr<OrderCharges>& chargesOf(qint64 orderId) const { return m_charges->of(orderId); }
    /// Whether the sheet shows that order as a read that began before the last request on that money ended: what it
    /// shows of the money may be what the request has changed since, and offers nothing until it is read again.
    bool showsStale(qint64 orderId, Money money) const {
        return isShowing(orderId) && chargesOf(orderId)->isStale(money, m_readAt);
    }
    /// Whether the sheet may offer the control of that order now: its record lets the control be offered to what the
    /// sheet read of it (`OrderCharges::mayOffer`). Asked before a control is shown live and again
    /// before it sends.
    bool mayOffer(qint64 orderId, Control control) const {
        // A sheet opened for a member that the order sheet no longer shows holds no read of it: only requests hold it.
        return isShowing(orderId) ? chargesOf(orderId)->mayOffer(control, m_readAt)
                                  : chargesOf(orderId)->mayOffer(control);
    }

    /// The sheet has opened at that place, or has closed.
    void attach(Context context);
    void detach();
    bool isAttached() const { return m_isAttached; }

    /// Money with the separators that the sheet was opened with, which also become those in force.
    QString money(double amount) const;
    QString money(const Json& amount) const;

    /// The server's record of the order, and when its read began.
    struct Read {
        Json order;
        OrderCharges::ReadMark began = 0;
    };
    /// Fetches the order shown and takes it over, keeping a local status that ranks higher. Gives the server's
    /// record, for the merge rules of the per-order owners; nothing when the reply was not taken: a failure, an
    /// unsuccessful reply, or another order shown by then. A reply to a read that began before a request on the order
    /// ended is never taken: the order is read again.
    Task<std::optional<Read>> read();
    /// The same, for those who need the record alone.
    Task<std::optional<Json>> refresh();
    /// Shows another member of the family, as fetched by a read that began at the mark.
    void show(Json order, OrderCharges::ReadMark readAt = 0);
    /// When the read of the order that the sheet holds began: a request on the order that ended since may have
    /// changed it. The record that the sheet was opened with counts as read before any request.
    OrderCharges::ReadMark readAt() const { return m_readAt; }
    void reportUpdate() const;
    /// In a sheet of its own.
    void openOrder(const Json& order) const;

    // The few changes that owners make to the copy.
    void markReceived(const QDateTime& time);
    void acceptBid(const Json& driverId, const QString& driverUsername);
    void arrangeOwnShipping();
    /// Keys that a driver selection or a driver load write into the order.
    void assignDriver(const Json& keys);
    void setCoordinates(const Json& keys);

private:
    void replace(Json order);

    const Options m_options;
    const std::shared_ptr<ChargesUnderWay> m_charges;
    Json m_order;
    OrderCharges::ReadMark m_readAt = 0;
    Context m_context;
    bool m_isAttached = false;
};
