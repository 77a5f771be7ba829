#pragma once

#include "components/catalogue/catalogue.h"
#include "components/display/display_settings.h"
#include "components/favourites/favourites.h"
#include "components/favourites/followed_sellers.h"

/// The parts that the favourites page shows, and its way to a product.
struct FavouritesPage {
    std::shared_ptr<Favourites> favourites;
    std::shared_ptr<FollowedSellers> followedSellers;
    std::shared_ptr<Catalogue> catalogue;
    std::shared_ptr<DisplaySettings> display;
    std::function<void(Json product)> onOpenProduct;
};

View buildFavouritesPage(FavouritesPage page);
