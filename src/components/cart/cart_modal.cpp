#include "components/cart/cart_modal.h"

#include "components/cart/cart_line_view.h"
#include "services/design/confirmation_sheet.h"
#include "services/design/detail_rows.h"
#include "services/design/empty_state.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/sheet_header.h"

using namespace OrvantaTheme;

namespace {
constexpr Duration closingTime = 150ms;
} // namespace

CartModal::CartModal(Options options)
    : m_options(std::move(options)), m_cart(std::make_shared<Cart>(m_options.onCartChanged)) {}

void CartModal::initState() {
    m_following = m_options.changesElsewhere->listen(m_cart->action(&Cart::loadCart));
    m_cart->spawn(m_cart->loadCart());
}

void CartModal::dispose() {
    if (m_options.session->isLoggedIn)
        m_cart->spawn(m_cart->sendEdits());
}

View CartModal::build() {
    watch(*m_cart);
    watch(*m_options.display);
    const bool hasLines = !m_cart->lines().empty();
    return Column{
        Padding{{6, 4, 6, 16}, buildHeader()},
        when(m_cart->loadFailure().has_value(), Padding{{6, 0, 6, 12}, buildLoadFailure()}),
        Expanded{buildContent()},
        when(hasLines, OrvantaDivider{Insets{6, 0}}),
        when(hasLines, buildSummary()),
    };
}

View CartModal::buildHeader() {
    const qsizetype count = std::ssize(m_cart->lines());
    const OrvantaButton clear{{
        .label = texts().clearAll(),
        .onPressed = enabledIf(!m_cart->isChanging(), action(&CartModal::confirmClear)),
        .icon = Icon::Trash,
        .isSecondary = true,
        .minWidth = 140,
        .padding = Insets{8, 0},
        .backgroundColor = mix(backgroundColor(), textColor(), pick(0.05, 0.09)),
    }};
    return SheetHeader{{
        .icon = filled(Icon::ShoppingCart),
        .title = texts().shoppingCart(),
        .subtitle = count > 0 ? texts().itemsCount(count) : QString{},
        .trailing = when(count > 0, clear),
    }};
}

View CartModal::buildContent() {
    if (!m_cart->lines().empty()) {
        const auto card = [this](const CartLine& line) { return buildCartLine(line, *m_cart, *m_options.display); };
        return Scroll{{.padding = {6, 0, 6, 16}}, Column{{.spacing = 10}, each(m_cart->lines(), card)}};
    }
    if (m_cart->isLoading())
        return Center{TilvanaLoadingIndicator{}};
    return when(!m_cart->loadFailure(),
        EmptyState{{
            .icon = Icon::ShoppingCart,
            .title = texts().yourCartIsEmpty(),
            .hint = texts().discoverFreshProducts(),
            .action = OrvantaButton{{.label = texts().continueShopping(), .onPressed = action(&Sheet::close)}},
        }});
}

View CartModal::buildLoadFailure() const {
    return OrvantaNotice{{
        .icon = Icon::WarningCircle,
        .title = texts().errorLoadingData(),
        .text = m_cart->loadFailure().value_or(""),
        .tone = Tones::red,
        .footer = OrvantaButton{{
            .label = texts().tryAgain(),
            .onPressed = m_cart->action(&Cart::loadCart),
            .isLoading = m_cart->isLoading(),
        }},
    }};
}

View CartModal::buildSummary() {
    const DisplaySettings& display = *m_options.display;
    const double subtotal = subtotalOf(m_cart->lines());
    return Column{
        {.spacing = 4, .padding = {6, 14, 6, 4}},
        Row{
            {.spacing = 16, .main = Main::SpaceBetween, .cross = Cross::Baseline},
            Text{texts().subtotal(), titleMedium()},
            Text{display.formatPrice(subtotal), titleMedium().withSize(22), oneLine},
        },
        when(display.convertsPrices(), DetailRow{"USD", display.formatDollars(subtotal)}),
        Text{texts().shippingWillBeCalculatedAndAddedAtFinalChe(), bodySmall()},
        Gap{6},
        OrvantaButton{{
            .label = texts().proceedToCheckout(),
            .onPressed = enabledIf(m_cart->canCheckOut(), action(&CartModal::checkOut)),
            .icon = Icon::Handbag,
            .isLoading = m_cart->isLoading() || m_cart->isChanging(),
            .width = fill,
            .height = 44,
            .borderRadius = borderRadiusMedium,
        }},
    };
}

Task<> CartModal::confirmClear() {
    if (m_isConfirmingClear)
        co_return;
    const Busy busy{*this, m_isConfirmingClear};
    const auto question = [cart = m_cart] {
        QStringList titles;
        std::ranges::transform(cart->lines(), std::back_inserter(titles), titleOf);
        return Confirmation{
            .icon = Icon::Trash,
            .title = texts().clearAll() + '?',
            .message = titles.join('\n'),
            .confirmLabel = texts().clearAll(),
        };
    };
    const bool isConfirmed = co_await askConfirmation(question, {.sheetTitle = texts().clearAll() + '?'});
    bringToFront();
    if (isConfirmed)
        co_await m_cart->clear();
}

Task<> CartModal::checkOut() {
    if (m_isCheckingOut || !m_cart->canCheckOut())
        co_return;
    const Busy busy{*this, m_isCheckingOut};
    const Json::Array shown = recordsOf(m_cart->lines());
    const auto isStillAsShown = [&] { return m_cart->canCheckOut() && recordsOf(m_cart->lines()) == shown; };

    // The sheet may have been open for hours, while prices changed or these very lines were bought.
    co_await m_cart->loadCart();
    if (!isOpen() || m_cart->loadFailure())
        co_return;
    if (!isStillAsShown()) {
        const QString justNow = m_options.display->formatDate(Clock::now());
        co_return TopNotification::show({}, texts().updatedTime(justNow), NotificationType::Info,
            texts().shoppingCart());
    }
    close();
    co_await Clock::delay(closingTime);
    if (isStillAsShown() && m_options.session->isLoggedIn)
        m_options.onCheckout(shown, subtotalOf(m_cart->lines()));
}
