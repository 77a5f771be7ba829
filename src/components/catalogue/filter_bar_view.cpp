#include "components/catalogue/filter_bar_view.h"

#include "components/catalogue/filter_sheets.h"
#include "components/shell/header_button_view.h"
#include "services/design/orvanta.h"

#include <QFontMetrics>

using namespace OrvantaTheme;

namespace {

constexpr double chipSpacing = 12;

/// What makes the field 62 high under every text size.
double searchBarPadding() {
    constexpr double heightInsideOutline = 56;
    return std::floor((heightInsideOutline - QFontMetrics{inputStyle().resolved().font()}.height()) / 2);
}

View buildSearchBar(Catalogue& catalogue) {
    const Pressable clear{{.onTap = catalogue.action(&Catalogue::clearSearch), .name = texts().clearFilter()},
        Padding{6, IconView{filled(Icon::XCircle), 18, hintColor(0.35)}}};
    // A shade fainter than the magnifier of the kit's search field.
    const Box magnifier{
        {.minWidth = 40, .align = Qt::AlignCenter}, IconView{Icon::MagnifyingGlass, 20, hintColor(0.4)}};
    return OrvantaTextField{{
        .controller = catalogue.searchController,
        .hintText = texts().searchProducts(),
        .prefix = magnifier,
        .suffix = when(catalogue.isSearchActive(), clear),
        .contentPadding = Insets{20, searchBarPadding()},
        .onChanged = catalogue.action(&Catalogue::onSearchChanged),
    }};
}

View buildCategoriesButton(const CataloguePage& page) {
    const qsizetype count = page.catalogue->criteria().selectedCategories.size();
    const View badge = Box{
        {
            .minWidth = 18,
            .minHeight = 18,
            .padding = 3,
            .align = Qt::AlignCenter,
            .color = selectionGreen,
            .radius = fill,
            .border = {backgroundColor(), 1.5},
        },
        Text{QString::number(count), {.size = 9, .weight = 700, .color = Colors::white, .lineHeight = 1}},
    };
    return headerButton(
        {Icon::SquaresFour, count > 0}, texts().allCategories(), [page] { showCategoryModal(page); },
        when(count > 0, badge));
}

View actionArea(const CataloguePage& page) {
    const double shown = page.catalogue->isSearchActive() ? 0 : 1;
    const View buttons =
        Row{{.spacing = 8, .main = Main::End}, buildCategoriesButton(page), page.buildHeaderCartButton()};
    const View faded = Animated{
        {.to = shown, .transition = {180ms}},
        [buttons](double opacity) { return when(opacity > 0, Transform{{.opacity = opacity}, buttons}); },
    };
    return Animated{
        {.to = shown * (page.session->isLoggedIn ? 170 : 74), .transition = {220ms, Curves::easeOut}},
        [faded](double width) { return Box{{.width = width}, faded}; },
    };
}

View chip(OrvantaButton::Options button, double width, double sidePadding) {
    // Chips narrower than a button's usual 200 can leave a long label too little room inside their side spacing; such
    // a label keeps 12 a side instead and is cut off only where even that is too wide.
    constexpr double closeSpacing = 12;
    const bool isCut = OrvantaButton::captionWidth(button) > width - 2 * sidePadding;
    button.width = width;
    button.height = 44;
    button.padding = Insets{isCut ? closeSpacing : sidePadding, 12};
    return OrvantaButton{button};
}

Views sortChips(Catalogue& catalogue, double width) {
    const std::pair<SortOption, QString> orders[]{
        {SortOption::NameAscending, texts().sortAZ()},
        {SortOption::NameDescending, texts().sortZA()},
        {SortOption::Unit, texts().unit()},
        {SortOption::PriceAscending, texts().lowPrice()},
        {SortOption::PriceDescending, texts().highPrice()},
    };
    return each(orders, [&](const auto& order) {
        const auto& [option, label] = order;
        return chip(
            {
                .label = label,
                .onPressed = catalogue.action(&Catalogue::applySorting, option),
                .isSecondary = option != catalogue.sortOption(),
            },
            width, 20);
    });
}

View buildRadiusButton(const CataloguePage& page, double width) {
    const Criteria& criteria = page.catalogue->criteria();
    const bool inMiles = page.display->resolveDistanceUnit() == "miles";
    const QString distance = QString::number(wholeDistance(criteria.radiusKm, inMiles)) + (inMiles ? " mi" : " km");
    return chip(
        {
            .label = criteria.hasRadiusLimit() ? distance : texts().allLocations(),
            .onPressed = [page] { showRadiusSettings(page); },
            .icon = Icon::MapPin,
            .isSecondary = true,
        },
        width, 16);
}

View buildIncotermsButton(const CataloguePage& page, double width) {
    const qsizetype count = page.catalogue->criteria().selectedIncoterms.size();
    const QString label =
        count == 0 ? "Incoterms" : QString{count == 1 ? "Incoterm (%1)" : "Incoterms (%1)"}.arg(count);
    return chip({.label = label, .onPressed = [page] { showIncotermsModal(page); }, .isSecondary = count == 0}, width,
        16);
}

} // namespace

View buildHeaderBar(const CataloguePage& page) {
    return Box{
        {.height = 72, .padding = {16, 5}, .color = backgroundColor()},
        Row{{.spacing = 12}, Expanded{buildSearchBar(*page.catalogue)}, actionArea(page)},
    };
}

View buildChipRow(const CataloguePage& page) {
    const Responsive chips{[page](QSize room) {
        // Narrower than a button's usual 200 where that keeps all seven in view; below that the row scrolls.
        const double width = std::clamp(std::floor((room.width() - 6 * chipSpacing) / 7), 128.0, 200.0);
        return Scroll{
            {.axis = Axis::Horizontal},
            Row{
                {.spacing = chipSpacing},
                buildRadiusButton(page, width),
                sortChips(*page.catalogue, width),
                buildIncotermsButton(page, width),
            },
        };
    }};
    return Box{{.height = 46, .margin = {16, 14}}, chips};
}
