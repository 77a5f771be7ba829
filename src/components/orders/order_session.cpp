#include "components/orders/order_session.h"

#include "components/orders/order_rules.h"
#include "platform/log.h"
#include "services/backend/api_service.h"
#include "utils/number_formatters.h"

#include <QRegularExpression>

OrderSession::OrderSession(Options options)
    : m_options(std::move(options)),
      m_charges(m_options.charges ? m_options.charges : std::make_shared<ChargesUnderWay>()),
      m_order(m_options.order),
      m_readAt(m_options.readAt) {}

std::optional<qint64> OrderSession::shownId() const {
    if (const auto id = toOrderInt(m_order["id"]))
        return id;
    // An id written as "#1042" is order 1042.
    const QString digits = m_order["id"].string().value_or("").remove(QRegularExpression{"[^0-9]"});
    return digits.isEmpty() ? std::nullopt : Json{digits}.toInteger();
}

bool OrderSession::isShowing(qint64 orderId) const {
    return m_isAttached && shownId() == orderId;
}

void OrderSession::attach(Context context) {
    m_context = std::move(context);
    m_isAttached = true;
}

void OrderSession::detach() {
    m_isAttached = false;
}

QString OrderSession::money(double amount) const {
    setNumberFormatStyleIndex(m_options.numberFormat == "de" ? 1 : 0);
    return formatCurrencyUsd(amount);
}

QString OrderSession::money(const Json& amount) const {
    if (amount.isNumber())
        return money(*amount.number());
    bool ok = false;
    const double parsed = amount.textOr().replace(',', '.').toDouble(&ok);
    return money(ok && amount.isString() ? parsed : 0.0);
}

Task<std::optional<OrderSession::Read>> OrderSession::read() {
    const auto id = shownId();
    if (!id)
        co_return std::nullopt;
    try {
        const FreshRead fresh = co_await readFresh(chargesOf(*id), [id = *id] { return ApiService::getOrder(id); });
        const Json& reply = fresh.reply;
        // A reply without the order tells nothing of it, as a read that failed.
        if (!reply["success"].isTrue() || reply["order"].isNull()) {
            chargesOf(*id)->noteReadFailed(fresh.began);
            co_return std::nullopt;
        }
        if (!isShowing(*id))
            co_return std::nullopt;
        const Json server = reply["order"];
        Json copy = server;
        if (const QString status = refreshedStatus(statusOf(server), statusOf(m_order)); !status.isEmpty())
            copy.set("status", status);
        m_readAt = fresh.began;
        replace(copy);
        co_return Read{server, fresh.began};
    } catch (const Failure& failure) {
        Log::failure("Error refreshing order: " + failure.message());
        co_return std::nullopt;
    }
}

Task<std::optional<Json>> OrderSession::refresh() {
    const auto taken = co_await read();
    co_return taken ? std::optional{taken->order} : std::nullopt;
}

void OrderSession::show(Json order, OrderCharges::ReadMark readAt) {
    m_readAt = readAt;
    replace(std::move(order));
}

void OrderSession::reportUpdate() const {
    if (m_options.onOrderUpdated)
        m_options.onOrderUpdated();
}

void OrderSession::openOrder(const Json& order) const {
    if (m_options.openOrder)
        m_options.openOrder(order);
}

void OrderSession::markReceived(const QDateTime& time) {
    Json copy = m_order;
    copy.set("status", "completed").set("received_date", time.toLocalTime().toString(Qt::ISODateWithMs));
    replace(copy);
}

void OrderSession::acceptBid(const Json& driverId, const QString& driverUsername) {
    Json copy = m_order;
    copy.set("driver_id", driverId).set("driver_username", driverUsername).set("status", "accepted");
    replace(copy);
}

void OrderSession::arrangeOwnShipping() {
    Json copy = m_order;
    replace(copy.set("kordano", 0));
}

void OrderSession::assignDriver(const Json& keys) {
    replace(m_order.merged(keys));
}

void OrderSession::setCoordinates(const Json& keys) {
    replace(m_order.merged(keys));
}

void OrderSession::replace(Json order) {
    setState(m_order, std::move(order));
}
