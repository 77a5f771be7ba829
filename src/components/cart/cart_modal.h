#pragma once

#include "components/cart/cart_flow.h"
#include "components/display/display_settings.h"
#include "components/session/session.h"
#include "services/design/orvanta_bottom_sheet.h"

/// The sheet in which the cart is changed and taken to checkout.
class CartModal : public Sheet {
public:
    struct Options {
        std::shared_ptr<Session> session;
        std::shared_ptr<DisplaySettings> display;
        /// Tells of changes that other sheets make to the cart.
        std::shared_ptr<const Notifier> changesElsewhere;
        Callback onCartChanged;
        /// With the lines' records and their subtotal in dollars, once this sheet has closed.
        std::function<void(Json::Array, double)> onCheckout;
    };

    explicit CartModal(Options options);

    void initState() override;
    void dispose() override;
    View build() override;

private:
    View buildHeader();
    View buildContent();
    View buildLoadFailure() const;
    View buildSummary();
    Task<> confirmClear();
    Task<> checkOut();

    const Options m_options;
    const std::shared_ptr<Cart> m_cart;
    Subscription m_following;
    bool m_isConfirmingClear = false;
    bool m_isCheckingOut = false;
};
