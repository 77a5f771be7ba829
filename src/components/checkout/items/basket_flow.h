#pragma once

#include "components/checkout/checkout_parameters.h"
#include "components/checkout/items/price_rules.h"
#include "toolkit/view/state.h"

/// The lines being bought, with their products and what the buyer has chosen for each.
class Basket : public Model {
public:
    explicit Basket(const CheckoutParameters& checkout);

    void load();
    Quote quote() const;

    void selectAddress(qsizetype line, const Json& address);
    void selectCertificate(qsizetype line, bool isWanted);
    bool isEditable(qsizetype line) const { return line >= m_lockedCount; }

    /// Keeps the prices as they stand, whatever loads later, and that many lines from being edited.
    void hold(qsizetype lockedCount);
    void release();

    Json::Array userAddresses;
    bool isLoadingAddresses = false;
    /// The first of the user's groups, or null.
    Json userGroup;

private:
    using Products = QMap<qint64, Json>;

    struct Line {
        Json item;
        Json address;
        bool wantsCertificate = false;
    };

    Task<> loadUserAddresses();
    Task<> loadProductDetails();
    Task<> loadUserGroup();

    std::vector<Line> m_lines;
    double m_subtotal;
    QString m_numberFormat;
    Products m_productDetails;
    std::optional<Products> m_heldDetails;
    qsizetype m_lockedCount = 0;
};
