#include "components/catalogue/catalogue_page.h"

#include "components/catalogue/category_rules.h"
#include "components/catalogue/filter_bar_view.h"
#include "components/catalogue/product_card_view.h"
#include "services/design/orvanta.h"
#include "services/design/tilvana_desktop_layout.h"

using namespace OrvantaTheme;

namespace {

constexpr double gridSpacing = 14;
constexpr double bottomSpace = 140;

QColor grey() {
    return pick(argb(0xFF757575), argb(0xFFBDBDBD));
}

View greeting(const QString& username) {
    const QString text = texts().welcomeBack() + (username.isEmpty() ? "" : ", @" + username) + '!';
    const TextStyle title{
        .size = 28,
        .weight = 700,
        .letterSpacing = -0.5,
        .lineHeight = 1.2,
        .family = FontFamily::Poppins,
    };
    const TextStyle subtitle{.size = 14, .color = hintColor(pick(0.6, 0.7)), .letterSpacing = 0.2, .lineHeight = 1.3};
    return Column{
        {.padding = TilvanaDesktopLayout::pageContentPadding},
        Gap{8},
        Row{{.spacing = 12}, IconView{filled(Icon::Handbag), 28}, Text{text, title, {.maxLines = 2}}},
        Gap{8},
        Text{texts().discoverFreshProducts(), subtitle, {.maxLines = 2}},
    };
}

View loadingState() {
    return Column{
        {.spacing = 16, .cross = Cross::Center, .padding = {60, 60, 60, bottomSpace}},
        TilvanaLoadingIndicator{},
        Text{texts().loadingProducts(), {.size = 15, .weight = 500, .color = grey()}, centered},
    };
}

View emptyState() {
    const TextStyle title{
        .size = 20,
        .weight = 600,
        .color = fillColor(pick(0.87, 1.0)),
        .family = FontFamily::Poppins,
    };
    return Column{
        {.cross = Cross::Center, .padding = {40, 60, 40, bottomSpace}},
        IconView{Icon::Handbag, 54, grey()},
        Gap{16},
        Text{texts().noProductsFound(), title, centered},
        Gap{10},
        Text{texts().tryDifferentSearch(), {.size = 14, .color = grey()}, centered},
    };
}

LazyGrid::Shape gridShapeFor(int width) {
    using Step = std::pair<int, double>;
    const auto [columns, aspectRatio] = width > 1200 ? Step{5, 0.84}
        : width > 900                                ? Step{4, 0.78}
        : width > 600                                ? Step{3, 0.72}
                                                     : Step{2, 0.86};
    return {columns, (width - gridSpacing * (columns - 1)) / columns / aspectRatio};
}

View card(const CataloguePage& page, int index) {
    const ProductList& products = page.catalogue->filteredProducts();
    if (page.catalogue->isLoadingProducts() || index >= std::ssize(products))
        return {};
    const Product& product = *products[index];
    const auto priceRange = product.priceRangeText();
    const bool hasHeart = page.session->isLoggedIn && product.id;
    return buildProductCard({
        .product = product,
        .priceText = priceRange ? *priceRange : page.display->formatCurrency(product.price),
        .categoryName = getCategoryLocalizedName(product.category, page.display->resolveLanguage()),
        .isWide = page.shell->isWideScreen(),
        .isFavorite = hasHeart && page.isFavorite(*product.id),
        .onOpen = std::bind_front(page.onOpenProduct, product.record),
        .onToggleFavorite = hasHeart ? std::bind_front(page.onToggleFavorite, *product.id) : Callback{},
    });
}

/// During a reload the grid keeps its room, empty, so that the page does not lose its scroll position.
View content(const std::shared_ptr<const CataloguePage>& page) {
    const Catalogue& catalogue = *page->catalogue;
    const int count = std::min<int>(catalogue.visibleProductCount(), std::ssize(catalogue.filteredProducts()));
    const LazyGrid grid{{
        .count = count,
        .spacing = gridSpacing,
        .shapeFor = gridShapeFor,
        .cell = [page](int index) { return card(*page, index); },
    }};
    return Stack{
        when(count > 0, Padding{{20, 30, 20, page->shell->isWideScreen() ? 40.0 : 0.0}, grid}),
        catalogue.isLoadingProducts() ? Column{Pinned{loadingState()}} : when(count == 0, emptyState()),
    };
}

View footer(Catalogue& catalogue) {
    const qsizetype remaining = std::ssize(catalogue.filteredProducts()) - catalogue.visibleProductCount();
    if (remaining <= 0)
        return Gap{bottomSpace};
    return Padding{
        {20, 4, 20, bottomSpace},
        OrvantaButton{{
            .label = QString{"Show more (%1 remaining)"}.arg(remaining),
            .onPressed = catalogue.action(&Catalogue::showMore),
            .isSecondary = true,
            .width = fill,
        }},
    };
}

} // namespace

View buildHomePage(CataloguePage parts) {
    return Builder{[page = std::make_shared<const CataloguePage>(std::move(parts))] {
        watch(*page->catalogue);
        watch(*page->session);
        watch(*page->display);
        watch(*page->shell);
        return Scroll{Column{
            greeting(page->session->userUsername),
            Pinned{buildHeaderBar(*page)},
            buildChipRow(*page),
            content(page),
            footer(*page->catalogue),
        }};
    }};
}
