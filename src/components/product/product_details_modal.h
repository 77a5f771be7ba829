#pragma once

#include "components/display/display_settings.h"
#include "components/favourites/favourites.h"
#include "components/product/product_choice_flow.h"
#include "services/design/orvanta_bottom_sheet.h"

/// The sheet that shows a product and puts it into the cart.
class ProductDetailsModal : public Sheet {
public:
    struct Options {
        Json product;
        std::shared_ptr<Session> session;
        std::shared_ptr<DisplaySettings> display;
        std::shared_ptr<Favourites> favourites;
        Callback onCartChanged;
        /// With the product whose seller is meant.
        std::function<void(Json)> onOpenSeller;
        /// After the backend has taken a change of the heart.
        Callback onFavoriteToggled;
    };

    explicit ProductDetailsModal(Options options);

    void initState() override;
    View build() override;

private:
    View buildHeart();
    View buildSeller() const;
    View buildOrderBar();
    View buildAddButton();
    QString objection() const;
    void addToCart();
    Task<> toggleFavorite(qint64 id);

    const Options m_options;
    const std::shared_ptr<ProductChoice> m_choice;
};
