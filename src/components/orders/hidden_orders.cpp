#include "components/orders/hidden_orders.h"

#include "components/orders/order_rules.h"
#include "platform/log.h"
#include "platform/storage.h"

namespace {

constexpr char keyPrefix[] = "dismissed_order_ids_";
/// Written by earlier versions without a user; never read.
constexpr char unnamedKey[] = "dismissed_order_ids";

/// 120, 120.0 and "120" are one order.
QString idText(const Json& id) {
    const auto number = toOrderInt(id);
    return number ? QString::number(*number) : id.textOr();
}

} // namespace

QString HiddenOrders::storageKey(const QString& username) {
    const QString name = username.trimmed().toLower();
    return name.isEmpty() ? QString{} : keyPrefix + name;
}

bool HiddenOrders::isFinished(const QString& status) {
    static const QStringList finished{
        "completed", "delivered", "cancelled", "canceled", "refunded", "succeeded", "closed"};
    return finished.contains(status.toLower());
}

void HiddenOrders::load(const QString& username) {
    m_username = username;
    const QString key = storageKey(username);
    QStringList ids;
    if (!key.isEmpty()) {
        for (const QString& id : component<Preferences>().getStringList(key).value_or(QStringList{}))
            ids << idText(id);
    }
    setState(m_ids, ids);
    Log::info(QString("Hidden orders loaded: %1").arg(m_ids.size()));
}

void HiddenOrders::beginHiding(const Json& orderId) {
    if (const QString id = idText(orderId); !id.isEmpty() && !m_fading.contains(id)) {
        m_fading << id;
        changed();
    }
}

bool HiddenOrders::isFading(const Json& order) const {
    return m_fading.contains(idText(order["id"]));
}

void HiddenOrders::hide(const Json& orderId) {
    const QString id = idText(orderId);
    m_fading.removeAll(id);
    if (id.isEmpty() || m_ids.contains(id))
        return;
    m_ids << id;
    changed();
    // Without a user name it stays hidden only until the next load.
    if (const QString key = storageKey(m_username); !key.isEmpty())
        component<Preferences>().set(key, m_ids);
}

void HiddenOrders::removeAll() {
    Preferences& preferences = component<Preferences>();
    for (const QString& key : preferences.keys()) {
        if (key == unnamedKey || key.startsWith(keyPrefix))
            preferences.remove(key);
    }
    m_username.clear();
    setState(m_ids, {});
}

bool HiddenOrders::hides(const Json& order) const {
    return !m_ids.isEmpty() && m_ids.contains(idText(order["id"])) && isFinished(statusOf(order));
}
