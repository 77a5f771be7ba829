#include "components/catalogue/category_rules.h"
#include "components/catalogue/filter_sheets.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;

namespace {

constexpr double sideMargin = 20;

struct Tile {
    QString emoji;
    QString label;
    bool isSelected = false;
    Callback onTap;
};

View buildTile(const Tile& tile) {
    const TextStyle style{
        .size = 10.5,
        .weight = tile.isSelected ? 700 : 500,
        .color = tile.isSelected ? backgroundColor() : fillColor(pick(0.75, 0.85)),
        .lineHeight = 1.3,
        .family = FontFamily::Poppins,
    };
    const Gradient sheen{{fillColor(0.09), fillColor(0.04)}};
    return Pressable{
        {
            .onTap = tile.onTap,
            .name = tile.label,
            .role = QAccessible::CheckBox,
            .isChecked = tile.isSelected,
            .radius = borderRadiusLarge,
        },
        Box{
            {
                .padding = {6, 0},
                .color = tile.isSelected ? textColor() : backgroundColor(),
                .gradient = tile.isSelected || isLight() ? Gradient{} : sheen,
                .radius = borderRadiusLarge,
                .transition = {180ms, Curves::easeOutCubic},
            },
            Column{
                {.spacing = 5, .main = Main::Center, .cross = Cross::Center},
                Text{tile.emoji, {.size = 26, .lineHeight = 1.2}},
                Text{tile.label, style, {.maxLines = 2, .align = Qt::AlignHCenter}},
            },
        },
    };
}

View pill(QString name, Callback onTap, QColor color, View content) {
    return Pressable{
        {.onTap = std::move(onTap), .name = std::move(name), .radius = fill},
        Box{{.padding = {8, 4}, .color = color, .radius = fill}, std::move(content)},
    };
}

class CategorySheet final : public Sheet {
public:
    CategorySheet(std::shared_ptr<Catalogue> catalogue, std::shared_ptr<DisplaySettings> display)
        : m_catalogue(std::move(catalogue)), m_display(std::move(display)) {}

    View build() override {
        watch(*m_catalogue);
        watch(*m_display);
        watch(m_search);
        return Column{
            when(!selection().isEmpty(), buildSelection()),
            Padding{
                {sideMargin, 0, sideMargin, 16},
                OrvantaTextField::search({.controller = m_search, .hintText = texts().searchCategories()}),
            },
            Expanded{Scroll{{.padding = {sideMargin, 0}}, buildGrid()}},
            Gap{20},
        };
    }

private:
    const QStringList& selection() const { return m_catalogue->criteria().selectedCategories; }

    View buildSelection() const {
        const Views pills = each(selection(), [this](const QString& name) { return buildSelectedPill(name); });
        return Row{
            {.spacing = 8, .padding = {sideMargin, 0, sideMargin, 12}},
            Expanded{Scroll{{.axis = Axis::Horizontal, .showsBar = false}, Row{{.spacing = 6}, pills}}},
            buildClearAllPill(),
        };
    }

    View buildSelectedPill(const QString& name) const {
        const QString label = getCategoryLocalizedName(name, m_display->resolveLanguage());
        return pill(texts().remove() + ' ' + label, m_catalogue->action(&Catalogue::toggleCategory, name),
            withAlpha(selectionGreen, 0.12),
            Row{
                {.spacing = 4},
                Text{getCategoryEmoji(name), {.size = 12}},
                Text{label, {.size = 11, .weight = 600, .color = selectionGreen, .family = FontFamily::Poppins}},
                IconView{Icon::X, 10, selectionGreen},
            });
    }

    View buildClearAllPill() const {
        const QColor ink = fillColor(pick(0.54, 0.7));
        return pill(texts().clearAll(), m_catalogue->action(&Catalogue::clearCategories), fillColor(pick(0.06, 0.08)),
            Row{
                {.spacing = 4},
                IconView{Icon::X, 10, ink},
                Text{texts().clearAll(), {.size = 11, .weight = 500, .color = ink, .family = FontFamily::Poppins}},
            });
    }

    std::vector<Tile> matchingTiles() const {
        std::vector<Tile> tiles{
            {"✨", texts().allCategories(), selection().isEmpty(), m_catalogue->action(&Catalogue::clearCategories)},
        };
        for (const QString& name : fallbackCategories()) {
            tiles.push_back({getCategoryEmoji(name), getCategoryLocalizedName(name, m_display->resolveLanguage()),
                selection().contains(name), m_catalogue->action(&Catalogue::toggleCategory, name)});
        }
        std::erase_if(tiles,
            [&](const Tile& tile) { return !tile.label.contains(m_search.text(), Qt::CaseInsensitive); });
        return tiles;
    }

    View buildGrid() const {
        const std::vector<Tile> tiles = matchingTiles();
        return LazyGrid{{
            .count = static_cast<int>(tiles.size()),
            .spacing = 10,
            .shapeFor = [](int) { return LazyGrid::Shape{.columns = 3, .rowHeight = 88}; },
            .cell = [tiles](int index) { return buildTile(tiles[index]); },
        }};
    }

    std::shared_ptr<Catalogue> m_catalogue;
    std::shared_ptr<DisplaySettings> m_display;
    TextController m_search;
};

} // namespace

void showCategoryModal(const CataloguePage& page) {
    page.shell->openSheet(std::make_shared<CategorySheet>(page.catalogue, page.display),
        {.maxHeight = page.shell->heightShare(0.88)});
}
