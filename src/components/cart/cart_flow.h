#pragma once

#include "components/cart/cart_rules.h"
#include "toolkit/view/state.h"

#include <map>

/// The cart as the backend holds it. Changes are sent one at a time and each is read back, so the lines never show
/// what was merely asked for.
class Cart : public Model {
public:
    /// A quantity that the buyer has entered and the backend does not hold yet.
    struct Edit {
        Hundredths quantity = 0;
        /// Why it was not taken. It is then sent again only when the buyer asks.
        QString refusal;
    };

    explicit Cart(Callback onCartChanged) : m_onCartChanged(std::move(onCartChanged)) {}

    const std::vector<CartLine>& lines() const { return m_lines; }
    std::optional<Edit> editOf(CartLine::Key key) const;
    bool isLoading() const { return m_isLoading; }
    bool isChanging() const { return m_isChanging; }
    /// Why the lines may be out of date.
    const std::optional<QString>& loadFailure() const { return m_loadFailure; }
    /// Whether there are lines, all as the backend last gave them and all fit to be ordered.
    bool canCheckOut() const;

    /// Reads the lines and their products anew.
    Task<> loadCart();
    /// Sent after a pause in typing, if the variant allows it.
    void setQuantity(CartLine::Key key, Hundredths quantity);
    /// Sends the line's edit now, also one that was refused.
    Task<> submitQuantity(CartLine::Key key);
    void discardEdit(CartLine::Key key);
    Task<> sendEdits();
    Task<> remove(CartLine::Key key);
    Task<> clear();

private:
    using Products = std::map<qint64, Json>;

    Task<> readBack();
    Task<> sendQuantity(CartLine::Key key, Hundredths quantity);
    Task<> change(Task<Json> request, QString success, QString fallback);
    Task<> finishChange();
    const CartLine* nextLineToSend() const;
    void dropSettledEdits();

    Callback m_onCartChanged;
    std::vector<CartLine> m_lines;
    Products m_products;
    std::map<CartLine::Key, Edit> m_edits;
    std::optional<QString> m_loadFailure;
    /// Reads can overlap; only the latest counts.
    int m_latestRead = 0;
    bool m_isLoading = false;
    bool m_isChanging = false;
    Timer m_typingPause;
};
