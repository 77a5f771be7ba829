#include "components/product/seller_profile_modal.h"

#include "components/product/product_facts_view.h"
#include "components/product/product_picture_view.h"
#include "services/design/detail_rows.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/picture_view.h"
#include "services/design/profile_photo.h"

using namespace OrvantaTheme;

namespace {

View identity(const Seller& seller) {
    const Json& user = seller.user();
    const QString bio = user["bio"].textOr().trimmed();
    const Avatar avatar{{
        .source = normalizeProfileImageSource(user["profilePic"]).value_or(""),
        .name = seller.displayName(),
        .size = 88,
    }};
    return Column{
        {.spacing = 8, .cross = Cross::Center},
        Padding{{0, 8, 0, 6}, avatar},
        Text{seller.displayName(), titleLarge().withLineHeight(1.2), centered},
        Row{
            {.spacing = 8},
            Text{'@' + seller.username(), bodySmall().withSize(14), oneLine},
            when(user["isBusiness"].isTrueOrOne(), StatusPill{texts().business(), textColor(), Icon::Storefront}),
        },
        when(!bio.isEmpty(), Text{bio, {.size = 15, .color = hintColor(0.7), .lineHeight = 1.45}, centered}),
    };
}

View facts(const Seller& seller, const QString& city, const DisplaySettings& display) {
    Views rows;
    if (!city.isEmpty())
        rows.push_back(DetailRow{texts().location(), city});
    if (const auto since = seller.user()["createdAt"].toDateTime()) {
        const QString date = formatDateGlobally(since->toLocalTime().date(), display.resolveDateFormat());
        rows.push_back(DetailRow{texts().memberSince(), date});
    }
    return when(!rows.empty(), Panel{DividedColumn{rows}});
}

} // namespace

SellerProfileModal::SellerProfileModal(Options options)
    : m_options(std::move(options)),
      m_seller(std::make_shared<Seller>(m_options.product, m_options.session, m_options.followedSellers)) {}

void SellerProfileModal::initState() {
    m_seller->spawn(m_seller->loadProfile());
}

View SellerProfileModal::build() {
    watch(*m_seller);
    watch(*m_options.session);
    watch(*m_options.display);
    watch(*m_options.catalogue);
    watch(*m_options.followedSellers);
    return Scroll{
        {.padding = {6, 0, 6, 16}},
        Column{
            {.spacing = 20},
            identity(*m_seller),
            when(!m_seller->isOwnProfile(), buildFollowButton()),
            when(!m_seller->isOwnProfile() && m_options.session->isLoggedIn && m_options.onMessage,
                buildMessageButton()),
            when(m_seller->hasLoadFailed(), buildLoadFailure()),
            facts(*m_seller, Product{m_options.product}.city, *m_options.display),
            buildProducts(),
        },
    };
}

View SellerProfileModal::buildFollowButton() const {
    const bool isFollowed = m_seller->isFollowed();
    return OrvantaButton{{
        .label = isFollowed ? texts().following() : texts().follow(),
        .onPressed = m_seller->action(&Seller::toggleFollow),
        .icon = isFollowed ? Icon::Check : Icon::UserPlus,
        .isLoading = m_seller->isChangingFollow(),
        .isSecondary = isFollowed,
        .height = 40,
        .borderRadius = borderRadiusMedium,
        .backgroundColor = isFollowed ? mix(backgroundColor(), textColor(), pick(0.05, 0.09)) : QColor{},
    }};
}

View SellerProfileModal::buildMessageButton() const {
    return OrvantaButton{{
        .label = texts().message(),
        .onPressed = std::bind_front(m_options.onMessage, m_seller->username(), m_seller->displayName()),
        .icon = filled(Icon::ChatCircle),
        .isSecondary = true,
        .height = 40,
        .borderRadius = borderRadiusMedium,
    }};
}

View SellerProfileModal::buildLoadFailure() const {
    return OrvantaNotice{{
        .icon = Icon::WarningCircle,
        .title = texts().errorLoadingData(),
        .tone = Tones::red,
        .footer = OrvantaButton{{.label = texts().tryAgain(), .onPressed = m_seller->action(&Seller::loadProfile)}},
    }};
}

View SellerProfileModal::buildProducts() const {
    const QString username = sellerUsernameOf(m_options.product);
    Views tiles;
    for (const Product& product : m_options.catalogue->products()) {
        if (sellerUsernameOf(product.record) == username)
            tiles.push_back(buildProduct(product));
    }
    const Text none{texts().noProductsAvailableFromThisSeller(), bodySmall().withSize(14)};
    return buildSection(texts().productsCount(std::ssize(tiles)),
        Column{{.spacing = 8}, tiles, when(tiles.empty(), none)});
}

View SellerProfileModal::buildProduct(const Product& product) const {
    const Variant first = variantsOf(product.record).front();
    const QString price =
        m_options.display->formatDollars(first.price) + (first.unit.isEmpty() ? "" : " /" + first.unit);
    return buildLinkCard(buildThumbnail(product.imageUrl, 52), product.name, first.price > 0 ? price : QString{},
        std::bind_front(m_options.onOpenProduct, product.record));
}
