#include "components/checkout/items/basket_flow.h"

#include "platform/log.h"
#include "services/backend/api_service.h"

namespace {

Json mainAddress(const Json::Array& addresses) {
    const auto marked =
        std::ranges::find_if(addresses, [](const Json& address) { return address["isSelected"].number() == 1; });
    return marked != addresses.end() ? *marked : Json(addresses).at(0);
}

} // namespace

Basket::Basket(const CheckoutParameters& checkout)
    : m_subtotal(checkout.subtotal), m_numberFormat(checkout.numberFormat) {
    for (const Json& item : checkout.items)
        m_lines.push_back({item});
}

void Basket::load() {
    spawn(loadUserAddresses());
    spawn(loadProductDetails());
    spawn(loadUserGroup());
}

Quote Basket::quote() const {
    const Products& products = m_heldDetails ? *m_heldDetails : m_productDetails;
    Quote quote{.subtotal = m_subtotal, .numberFormat = m_numberFormat};
    for (const Line& line : m_lines) {
        const auto id = parseProductId(line.item["productId"]);
        PricedLine& priced = quote.lines.emplace_back(priceLine(line.item, id ? products.value(*id) : Json()));
        priced.address = line.address;
        priced.wantsCertificate = line.wantsCertificate;
    }
    return quote;
}

void Basket::selectAddress(qsizetype line, const Json& address) {
    if (isEditable(line))
        setState(m_lines[line].address, address);
}

void Basket::selectCertificate(qsizetype line, bool isWanted) {
    if (isEditable(line))
        setState(m_lines[line].wantsCertificate, isWanted);
}

void Basket::hold(qsizetype lockedCount) {
    if (!m_heldDetails)
        m_heldDetails = m_productDetails;
    setState(m_lockedCount, lockedCount);
}

void Basket::release() {
    m_heldDetails.reset();
    setState(m_lockedCount, 0);
}

Task<> Basket::loadUserAddresses() {
    const Busy busy{*this, isLoadingAddresses};
    try {
        userAddresses = co_await ApiService::getUserAddresses();
        for (Line& line : m_lines)
            line.address = mainAddress(userAddresses);
    } catch (const Failure&) {
        Log::failure("Error loading addresses");
    }
}

Task<> Basket::loadProductDetails() {
    for (const Line& line : m_lines) {
        const auto id = parseProductId(line.item["productId"]);
        if (!id || m_productDetails.contains(*id))
            continue;
        try {
            const Json reply = co_await ApiService::getProduct(*id);
            if (!reply["success"].isTrue())
                continue;
            // Without the parser's words, which quote the text.
            if (!unitShippingCost(reply["product"]))
                Log::failure("Error parsing shipping costs");
            m_productDetails[*id] = reply["product"];
            changed();
        } catch (const Failure&) {
            // Not the failure's text, which is the backend's message.
            Log::failure(QString("Error loading product %1").arg(*id));
        }
    }
}

Task<> Basket::loadUserGroup() {
    const Json reply = co_await ApiService::getGroups();
    if (reply["success"].isTrue())
        setState(userGroup, reply["groups"].at(0));
}
