#include "components/cart/cart_flow.h"

#include "components/product/product_requests.h"
#include "components/session/reply_rules.h"
#include "components/shell/shell.h"
#include "services/backend/api_service.h"
#include "services/localization/app_localizations.h"

namespace {

constexpr Duration typingPause = 700ms;

/// The one place that knows the scale of the update's integer: hundredths of a unit.
Task<Json> requestQuantity(CartLine::Key key, Hundredths quantity) {
    return ApiService::updateCartQuantity(key.productId, quantity, key.variantIdx);
}

Task<Json::Array> fetchItems() {
    const Json reply = co_await ApiService::getCart();
    requireAccepted(reply, "Error loading cart");
    const Json items = reply["cartItems"].orElse(Json::array());
    if (!items.isArray())
        throw Failure{"Error loading cart", Failure::Kind::Format};
    co_return items.items();
}

/// Fetches, side by side, the items' products that are not among the known ones.
Task<std::map<qint64, Json>> withProductsOf(Json::Array items, std::map<qint64, Json> known) {
    std::map<qint64, Task<Json>> requests;
    for (const Json& item : items) {
        if (const qint64 id = keyOf(item).productId; known[id].isNull() && !requests.contains(id))
            requests.emplace(id, fetchProduct(id));
    }
    for (auto& [id, request] : requests)
        known[id] = co_await request;
    co_return known;
}

} // namespace

std::optional<Cart::Edit> Cart::editOf(CartLine::Key key) const {
    const auto edit = m_edits.find(key);
    return edit != m_edits.end() ? std::optional{edit->second} : std::nullopt;
}

bool Cart::canCheckOut() const {
    const bool isCurrent = !m_isLoading && !m_isChanging && !m_loadFailure && m_edits.empty();
    return isCurrent && !m_lines.empty() && std::ranges::all_of(m_lines, &CartLine::canBeOrdered);
}

Task<> Cart::loadCart() {
    m_products.clear();
    co_await readBack();
    if (!m_isChanging)
        dropSettledEdits();
}

Task<> Cart::readBack() {
    const int read = ++m_latestRead;
    setState(m_isLoading, true);
    try {
        const Json::Array items = co_await fetchItems();
        Products products = co_await withProductsOf(items, m_products);
        if (read != m_latestRead)
            co_return;
        m_lines.clear();
        for (const Json& item : items)
            m_lines.emplace_back(item, products[keyOf(item).productId]);
        m_products = std::move(products);
        m_loadFailure.reset();
    } catch (const Failure& failure) {
        if (read != m_latestRead)
            co_return;
        m_loadFailure = failureText(failure, "");
    }
    setState(m_isLoading, false);
}

void Cart::setQuantity(CartLine::Key key, Hundredths quantity) {
    m_edits[key] = {quantity};
    // During a change, the quantity on the line may be about to be replaced.
    if (!m_isChanging)
        dropSettledEdits();
    m_typingPause.start(typingPause, action(&Cart::sendEdits));
    changed();
}

Task<> Cart::submitQuantity(CartLine::Key key) {
    if (const auto edit = m_edits.find(key); edit != m_edits.end())
        setState(edit->second.refusal, {});
    co_await sendEdits();
}

void Cart::discardEdit(CartLine::Key key) {
    m_edits.erase(key);
    changed();
}

Task<> Cart::sendEdits() {
    m_typingPause.cancel();
    if (const CartLine* line = m_isChanging ? nullptr : nextLineToSend())
        co_await sendQuantity(line->key, m_edits[line->key].quantity);
}

const CartLine* Cart::nextLineToSend() const {
    const auto found = std::ranges::find_if(m_lines, [this](const CartLine& line) {
        const auto edit = editOf(line.key);
        return edit && edit->refusal.isEmpty() && !objectionTo(edit->quantity, line.variant);
    });
    return found != m_lines.end() ? &*found : nullptr;
}

Task<> Cart::sendQuantity(CartLine::Key key, Hundredths quantity) {
    setState(m_isChanging, true);
    QString refusal = texts().failedToUpdateQuantity();
    try {
        requireAccepted(co_await requestQuantity(key, quantity), refusal);
    } catch (const Failure& failure) {
        refusal = failureText(failure, refusal);
        showBottomMessage(refusal, MessageKind::Error);
    }
    co_await readBack();
    // Whatever the reply said, the edit counts as refused unless the backend now holds it, which drops it.
    if (const auto edit = m_edits.find(key); edit != m_edits.end() && edit->second.quantity == quantity)
        edit->second.refusal = refusal;
    co_await finishChange();
}

Task<> Cart::remove(CartLine::Key key) {
    if (!m_isChanging) {
        co_await change(ApiService::removeFromCart(key.productId, key.variantIdx), texts().itemRemovedFromCart(),
            texts().failedToRemoveItem());
    }
}

Task<> Cart::clear() {
    if (!m_isChanging)
        co_await change(ApiService::clearCart(), texts().cartCleared(), texts().failedToClearCart());
}

Task<> Cart::change(Task<Json> request, QString success, QString fallback) {
    setState(m_isChanging, true);
    try {
        requireAccepted(co_await request, fallback);
        showBottomMessage(success);
    } catch (const Failure& failure) {
        showBottomMessage(failureText(failure, fallback), MessageKind::Error);
    }
    co_await readBack();
    co_await finishChange();
}

Task<> Cart::finishChange() {
    m_isChanging = false;
    dropSettledEdits();
    m_onCartChanged();
    if (!m_typingPause.isActive())
        co_await sendEdits();
}

void Cart::dropSettledEdits() {
    std::erase_if(m_edits, [this](const auto& entry) {
        const auto line = std::ranges::find(m_lines, entry.first, &CartLine::key);
        return line == m_lines.end() || toHundredths(line->quantity) == entry.second.quantity;
    });
    changed();
}
