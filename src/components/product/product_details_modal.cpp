#include "components/product/product_details_modal.h"

#include "components/catalogue/product_rules.h"
#include "components/product/product_facts_view.h"
#include "components/product/product_picture_view.h"
#include "components/product/quantity_view.h"
#include "components/shell/shell.h"
#include "services/design/orvanta.h"
#include "services/design/picture_view.h"

using namespace OrvantaTheme;

ProductDetailsModal::ProductDetailsModal(Options options)
    : m_options(std::move(options)),
      m_choice(std::make_shared<ProductChoice>(m_options.product, m_options.onCartChanged)) {}

void ProductDetailsModal::initState() {
    m_choice->spawn(m_choice->loadProduct());
}

View ProductDetailsModal::build() {
    const DisplaySettings& display = *m_options.display;
    watch(display);
    watch(*m_choice);
    watch(*m_options.session);
    watch(*m_options.favourites);
    const Product product{m_choice->product()};
    const Variant& variant = m_choice->variant();
    const Column details{
        {.spacing = 20},
        Stack{buildGallery(variant.pictures), buildHeart()},
        buildProductHeading(product, variant, display),
        buildVariantChoice(*m_choice, display),
        buildProductFacts(product, variant, display),
        buildSeller(),
    };
    return Column{
        Expanded{Scroll{{.padding = {6, 0, 6, 16}}, details}},
        OrvantaDivider{Insets{6, 0}},
        buildOrderBar(),
    };
}

View ProductDetailsModal::buildHeart() {
    const auto id = m_choice->productId();
    if (!id)
        return {};
    const bool isFavorite = m_options.session->isLoggedIn && m_options.favourites->contains(*id);
    const Pressable heart{
        {
            .onTap = action(&ProductDetailsModal::toggleFavorite, *id),
            .name = texts().favorites() + ": " + m_choice->product()["name"].textOr(),
            .role = QAccessible::CheckBox,
            .isChecked = isFavorite,
            .radius = fill,
            .pressedScale = 0.92,
        },
        Box{
            {.width = 38, .height = 38, .color = Colors::white, .radius = fill},
            IconView{{Icon::Heart, isFavorite}, 19, withAlpha(Colors::black, isFavorite ? 1 : 0.54)},
        },
    };
    return Positioned{{.top = 12, .right = 12}, heart};
}

Task<> ProductDetailsModal::toggleFavorite(qint64 id) {
    const bool wasFavorite = m_options.favourites->contains(id);
    co_await m_options.favourites->toggleFavorite(id);
    if (m_options.favourites->contains(id) != wasFavorite && m_options.onFavoriteToggled)
        m_options.onFavoriteToggled();
}

View ProductDetailsModal::buildSeller() const {
    const Json& product = m_choice->product();
    const QString username = sellerUsernameOf(product);
    const QString name = getSellerName(product);
    const Callback open = enabledIf(!username.isEmpty(), std::bind_front(m_options.onOpenSeller, product));
    const Avatar avatar{{.name = name, .size = 44}};
    return buildSection(texts().seller(), buildLinkCard(avatar, name, open ? '@' + username : QString{}, open));
}

View ProductDetailsModal::buildOrderBar() {
    const DisplaySettings& display = *m_options.display;
    const Variant& variant = m_choice->variant();
    const double total = variant.price * toUnits(m_choice->quantity());
    const QuantityField field{{
        .quantity = m_choice->quantity(),
        .variant = variant,
        .display = display,
        .onChanged = m_choice->action(&ProductChoice::setQuantity),
        .onSubmitted = action(&ProductDetailsModal::addToCart),
    }};
    const Column sum{
        {.cross = Cross::End},
        Text{texts().subtotal(), bodySmall()},
        Text{display.formatDollars(total), titleMedium().withSize(22), oneLine},
        when(display.convertsPrices(), Text{"≈ " + display.formatPrice(total), bodySmall()}),
    };
    return Column{
        {.spacing = 12, .padding = {6, 14, 6, 4}},
        Row{{.spacing = 16}, Box{{.width = 250}, field}, Expanded{when(variant.price > 0, sum)}},
        buildObjection(objection()),
        buildAddButton(),
    };
}

View ProductDetailsModal::buildAddButton() {
    const bool wasAdded = m_choice->wasJustAdded();
    const bool isOnSale = m_choice->productId() && m_choice->variant().canBeOrdered();
    return OrvantaButton{{
        .label = wasAdded ? texts().addedToCart() : texts().addToCart(),
        .onPressed = enabledIf(isOnSale, action(&ProductDetailsModal::addToCart)),
        .icon = wasAdded ? Icon::Check : Icon::ShoppingCart,
        .isLoading = m_choice->isAdding(),
        .width = fill,
        .height = 44,
        .borderRadius = borderRadiusMedium,
    }};
}

QString ProductDetailsModal::objection() const {
    return objectionText(m_choice->quantity(), m_choice->variant(), *m_options.display);
}

void ProductDetailsModal::addToCart() {
    if (!m_options.session->isLoggedIn)
        return showBottomMessage(texts().pleaseLoginFirst(), MessageKind::Error);
    if (const QString reason = objection(); !reason.isEmpty())
        return showBottomMessage(reason, MessageKind::Error);
    m_choice->spawn(m_choice->addToCart());
}
