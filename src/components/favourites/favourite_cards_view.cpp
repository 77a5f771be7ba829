#include "components/favourites/favourite_cards_view.h"

#include "services/design/orvanta.h"
#include "services/design/picture_view.h"
#include "services/design/tilvana_desktop_layout.h"

using namespace OrvantaTheme;

namespace {

constexpr double cardRadius = 25;
constexpr double cardPadding = 16;
constexpr double thumbnailSize = 60;
constexpr TextStyle nameStyle{.size = 16, .weight = 600};

QColor cardColor(bool isHovered = false) {
    return fillColor(pick(0.03, 0.06) + (isHovered ? 0.03 : 0));
}

TextStyle secondaryStyle() {
    return {.size = 14, .color = hintColor(0.55)};
}

View thumbnail(const QString& source) {
    const Box bag{
        {.align = Qt::AlignCenter, .color = fillColor(0.05), .radius = cardRadius},
        IconView{Icon::Handbag, 24, hintColor()},
    };
    return Box{
        {.width = thumbnailSize, .height = thumbnailSize},
        PictureView{{.source = source, .decodeSize = qCeil(thumbnailSize), .radius = cardRadius, .placeholder = bag}},
    };
}

View heartButton(const QString& productName, Callback onPressed) {
    return Box{
        {.padding = 1, .radius = cardRadius, .border = {fillColor(0.15), 0.5}},
        OrvantaButton{{
            .onPressed = std::move(onPressed),
            .icon = filled(Icon::Heart),
            .isSecondary = true,
            .width = 44,
            .height = 44,
            .padding = 0,
            .borderRadius = cardRadius,
            .foregroundColor = argb(0xFFF44336),
            .tooltip = texts().remove() + ' ' + productName,
        }},
    };
}

} // namespace

View buildCountCard(Icon icon, qsizetype count, const QString& label) {
    return Box{
        {.padding = 20, .color = cardColor(), .radius = TilvanaDesktopLayout::cardCornerRadius},
        Column{
            {.spacing = 6},
            Row{
                {.spacing = 10},
                IconView{icon, 22, favouritesAccent},
                Text{QString::number(count), {.size = 22, .weight = 700, .family = FontFamily::Poppins}},
            },
            Text{label, secondaryStyle(), oneLine},
        },
    };
}

double favoriteProductListItemHeight() {
    constexpr double threeLines = 68;
    return std::max(thumbnailSize, threeLines * Appearance::current().textScale) + 2 * cardPadding;
}

View buildFavoriteProductListItem(const Product& product, const QString& priceText, Callback onOpen,
    Callback onRemove) {
    const QString name = product.record["name"].textOr(texts().unknownProduct());
    const Row content{
        {.spacing = 16},
        thumbnail(product.imageUrl),
        Expanded{Column{
            {.spacing = 2},
            Text{name, nameStyle, oneLine},
            Text{getSellerName(product.record), secondaryStyle(), oneLine},
            Text{priceText, {.size = 15, .weight = 600, .color = favouritesAccent}, oneLine},
        }},
        heartButton(name, std::move(onRemove)),
    };
    return Pressable{
        {.onTap = std::move(onOpen), .radius = cardRadius},
        [content](Interaction interaction) {
            const QColor color = cardColor(interaction.isHovered);
            return Box{{.padding = cardPadding, .color = color, .radius = cardRadius, .transition = {120ms}}, content};
        },
    };
}

View buildSellerCard(const Json& user, Callback onUnfollow) {
    const QString username = user["username"].textOr();
    const QString bio = user["bio"].textOr();
    return Box{
        {.padding = cardPadding, .color = cardColor(), .radius = cardRadius},
        Row{
            {.spacing = 16},
            Avatar{{
                .name = username.isEmpty() ? "?" : username,
                .size = 50,
                .backgroundColor = withAlpha(favouritesAccent, 0.1),
                .foregroundColor = favouritesAccent,
            }},
            Expanded{Column{
                {.spacing = 2},
                Text{user["username"].textOr("Unknown"), nameStyle, oneLine},
                when(!bio.isEmpty(), Text{bio, secondaryStyle(), {.maxLines = 2}}),
            }},
            OrvantaButton{{
                .label = texts().following(),
                .onPressed = std::move(onUnfollow),
                .isDestructive = true,
                .width = 150,
                .height = 36,
                .padding = Insets{8, 0},
            }},
        },
    };
}
