#pragma once

#include "components/catalogue/catalogue.h"
#include "components/display/display_settings.h"
#include "components/product/seller_flow.h"
#include "services/design/orvanta_bottom_sheet.h"

/// The sheet that shows who a seller is and what else they offer.
class SellerProfileModal : public Sheet {
public:
    struct Options {
        /// Any product of the seller.
        Json product;
        std::shared_ptr<Session> session;
        std::shared_ptr<DisplaySettings> display;
        std::shared_ptr<Catalogue> catalogue;
        std::shared_ptr<FollowedSellers> followedSellers;
        std::function<void(Json)> onOpenProduct;
        /// Opens the thread with the seller, given the user name and the name to show; only for a signed-in user.
        std::function<void(QString, QString)> onMessage;
    };

    explicit SellerProfileModal(Options options);

    void initState() override;
    View build() override;

private:
    View buildFollowButton() const;
    View buildMessageButton() const;
    View buildLoadFailure() const;
    View buildProducts() const;
    View buildProduct(const Product& product) const;

    const Options m_options;
    const std::shared_ptr<Seller> m_seller;
};
