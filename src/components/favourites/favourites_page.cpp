#include "components/favourites/favourites_page.h"

#include "components/favourites/favourite_cards_view.h"
#include "services/design/empty_state.h"
#include "services/design/entrance.h"
#include "services/design/orvanta.h"
#include "services/design/orvanta_slider.h"
#include "services/design/tilvana_desktop_layout.h"

namespace {

using Segment = Favourites::Segment;

constexpr double listSpacing = 12;
constexpr Curve easeInOutQuart{0.77, 0, 0.175, 1};

View title() {
    const TextStyle style{.size = 32, .weight = 700, .letterSpacing = -0.5, .family = FontFamily::Poppins};
    return Row{{.spacing = 12}, IconView{filled(Icon::Heart), 28}, Text{texts().favorites(), style, oneLine}};
}

View countCards(const FavouritesPage& page) {
    return Row{
        {.spacing = 16},
        Expanded{buildCountCard(Icon::Handbag, page.favourites->favoriteProductIds().size(), "Products")},
        Expanded{buildCountCard(Icon::Users, std::ssize(page.followedSellers->followedUsers()), texts().following())},
    };
}

void selectSegment(const FavouritesPage& page, Segment segment) {
    page.favourites->setState(page.favourites->favouritesSegment, segment);
    if (segment == Segment::Following) {
        FollowedSellers& sellers = *page.followedSellers;
        sellers.loadFollowedUsersFromPrefs();
        sellers.spawn(sellers.loadFollowedUsersFromServer());
    }
}

View segments(const FavouritesPage& page) {
    return OrvantaSliderExpanded{
        {
            .options = {texts().products(), texts().following()},
            .selectedIndex = static_cast<int>(page.favourites->favouritesSegment),
            .onChanged = [page](int index) { selectSegment(page, static_cast<Segment>(index)); },
        },
        16,
    };
}

View headed(const QString& heading, View list) {
    return Column{{.spacing = 16}, Text{heading, {.size = 20, .weight = 700, .family = FontFamily::Poppins}}, list};
}

View emptyCard(Glyph icon, const QString& title, const QString& hint) {
    return EmptyState{{.icon = icon, .title = title, .hint = hint, .accent = favouritesAccent, .isTinted = true}};
}

View productRow(const FavouritesPage& page, qint64 id) {
    const Product* product = page.catalogue->find(id);
    if (!product)
        return {};
    return buildFavoriteProductListItem(*product, page.display->formatCurrency(product->price),
        std::bind_front(page.onOpenProduct, product->record), page.favourites->action(&Favourites::toggleFavorite, id));
}

View productList(const FavouritesPage& page) {
    QList<qint64> ids = page.favourites->favoriteProductIds();
    if (ids.isEmpty())
        return emptyCard(Icon::Heart, texts().noFavoriteProductsYet(),
            texts().tapTheHeartIconOnProductsToAddThemToYour());
    ids.removeIf([&](qint64 id) { return !page.catalogue->find(id); });
    const LazyGrid rows{{
        .count = static_cast<int>(ids.size()),
        .spacing = listSpacing,
        .shapeFor = [](int) { return LazyGrid::Shape{.rowHeight = favoriteProductListItemHeight()}; },
        .cell = [page, ids](int index) { return productRow(page, ids[index]); },
    }};
    return headed(texts().favoriteProducts(), rows);
}

View sellerList(FollowedSellers& sellers) {
    if (sellers.followedUsers().empty())
        return emptyCard(filled(Icon::Users), texts().notFollowingAnyoneYet(),
            texts().startFollowingUsersToSeeTheirProfilesHere());
    const Views cards = each(sellers.followedUsers(), [&](const Json& user) {
        return buildSellerCard(user, sellers.action(&FollowedSellers::unfollowAndReport, user));
    });
    return headed(texts().following(), Column{{.spacing = listSpacing}, cards});
}

} // namespace

View buildFavouritesPage(FavouritesPage page) {
    return Builder{[page = std::move(page)] {
        watch(*page.favourites);
        watch(*page.followedSellers);
        watch(*page.catalogue);
        watch(*page.display);
        const bool showsProducts = page.favourites->favouritesSegment == Segment::Products;
        return Scroll{
            {.padding = TilvanaDesktopLayout::pageContentPadding},
            Column{
                {.spacing = 24, .padding = {0, 8, 0, 120}},
                Entrance{{.offset = {-30, 0}, .curve = Curves::easeOutCubic}, title()},
                Entrance{{.duration = 500ms, .offset = {0, -30}, .curve = Curves::easeOutCubic}, countCards(page)},
                Entrance{{.duration = 500ms, .offset = {0, 20}, .curve = Curves::easeOutCubic}, segments(page)},
                Entrance{
                    {.offset = {20, 0}, .curve = easeInOutQuart},
                    showsProducts ? productList(page) : sellerList(*page.followedSellers),
                },
            },
        };
    }};
}
