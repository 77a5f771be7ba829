#pragma once

#include "toolkit/json.h"
#include "toolkit/view/state.h"

#include <QSet>

/// The finished orders that the user swiped away, kept on the device per user name.
class HiddenOrders : public Model {
public:
    /// Replaces the ids by those stored for the user; with no user name, by none.
    void load(const QString& username);
    /// Adds the order and stores the ids for the user they were loaded for.
    void hide(const Json& orderId);
    /// The card fades out first; `hide` follows once it has.
    void beginHiding(const Json& orderId);
    bool isFading(const Json& order) const;
    /// Forgets every user's hidden orders, as at sign-out.
    void removeAll();

    /// A hidden order shows again once its status leaves the finished ones.
    bool hides(const Json& order) const;
    qsizetype count() const { return m_ids.size(); }

    /// Finished orders may be hidden.
    static bool isFinished(const QString& status);
    /// "dismissed_order_ids_" and the user name trimmed and lower-cased; empty without a name.
    static QString storageKey(const QString& username);

private:
    QString m_username;
    QStringList m_ids;
    QStringList m_fading;
};
