#include "components/order_sheet/order_sub_sheets.h"
#include "components/orders/order_rules.h"
#include "components/orders/order_sheet_style.h"
#include "services/backend/api_service.h"
#include "services/design/detail_rows.h"
#include "services/design/orvanta.h"
#include "services/design/result_sheet.h"

using namespace OrvantaTheme;
namespace Style = OrderSheetStyle;

namespace {

enum class Party { Seller, Driver };

QString recipientType(Party party) {
    return party == Party::Driver ? "driver" : "seller";
}

View contactRow(Glyph icon, const QString& title, const QString& subtitle, Callback onTap) {
    const QColor ink = isLight() ? Colors::black : Colors::white;
    return OrvantaListTile::navigation({
        .title = title,
        .subtitle = subtitle,
        .leading = Style::iconBox(icon, 36, withAlpha(ink, 0.12), ink),
        .onTap = std::move(onTap),
    });
}

/// Writes to the seller or the driver of the order that it was opened for.
class MessageSheet final : public Sheet {
public:
    MessageSheet(qint64 orderId, Party party) : m_orderId(orderId), m_party(party) {}

    View build() override {
        return Column{
            {.spacing = 24, .padding = {16, 12, 16, 24}},
            Row{
                {.spacing = 14},
                Style::iconBox(Icon::ChatCircle, 52, withAlpha(argb(0xFF2196F3), 0.1), argb(0xFF2196F3)),
                Expanded{Column{
                    {.spacing = 2},
                    Text{texts().t("send_message"), {.size = 22, .weight = 800}, oneLine},
                    Text{"to " + QString{m_party == Party::Driver ? "Driver" : "Seller"},
                        {.size = 14, .color = hintColor(0.6)}, oneLine},
                }},
            },
            OrvantaTextField::multiline({.controller = m_message, .hintText = texts().typeYourMessage()}),
            OrvantaButton{{
                .label = texts().t("send_message"),
                .onPressed = action(&MessageSheet::send),
                .icon = Icon::PaperPlaneRight,
                .isLoading = m_isSending,
                .width = fill,
            }},
        };
    }

private:
    Task<> send() {
        if (m_isSending)
            co_return;
        const QString message = m_message.trimmed();
        if (message.isEmpty())
            co_return TopNotification::error(context(), texts().pleaseEnterAMessage());
        const Busy busy{*this, m_isSending};
        try {
            co_await ApiService::sendMessage(message, m_orderId, recipientType(m_party));
            if (!isOpen())
                co_return;
            TopNotification::success({}, "✅ Message sent successfully!");
            close();
        } catch (const Failure& failure) {
            if (isOpen())
                TopNotification::error(context(), texts().failedToSendMessage(failure.text()));
        }
    }

    const qint64 m_orderId;
    const Party m_party;
    TextController m_message;
    bool m_isSending = false;
};

void showMessageSheet(qint64 orderId, Party party) {
    OrvantaBottomSheet::open(std::make_shared<MessageSheet>(orderId, party));
}

/// The seller's phone where the order has one.
std::optional<QString> sellerPhone(const Json& order) {
    return order.first({"seller_phone", "phone", "contact_phone"}).string();
}

View phoneRow(const QString& title, const QString& subtitle) {
    return OrvantaListTile{{.title = title, .subtitle = subtitle, .leading = Style::leadingIcon(Icon::Phone)}};
}

void showSellerSheet(const Json& order, qint64 orderId) {
    const auto phone = sellerPhone(order);
    OrvantaBottomSheet::open(std::make_shared<ResultSheet>([phone, orderId](const Callback& close) {
        return Column{
            {.padding = {24, 8, 24, 40}},
            OrvantaSectionHeader{
                {.title = texts().t("contact_seller"), .subtitle = texts().t("get_in_touch_directly")}},
            OrvantaListTile::navigation({
                .title = texts().t("send_message"),
                .subtitle = texts().quickAndSecureMessaging(),
                .leading = Style::leadingIcon(Icon::ChatCircleText),
                .onTap =
                    [close, orderId] {
                        close();
                        showMessageSheet(orderId, Party::Seller);
                    },
            }),
            OrvantaDivider::spaced(),
            phone ? phoneRow(*phone, texts().t("tap_to_call"))
                  : phoneRow(texts().t("phone_number"), texts().notAvailable1()),
        };
    }));
}

void showDriverSheet(const Json& order, qint64 orderId) {
    const QString phone = order["driver_phone"].string().value_or(texts().noPhoneNumber());
    OrvantaBottomSheet::open(std::make_shared<ResultSheet>([phone, orderId](const Callback& close) {
        return Column{
            {.padding = {24, 8, 24, 40}},
            OrvantaSectionHeader{{.title = texts().t("contact_driver"), .subtitle = texts().getInTouchDirectly()}},
            phoneRow(phone, texts().tapToCall()),
            OrvantaDivider::spaced(),
            OrvantaListTile::navigation({
                .title = texts().message(),
                .leading = Style::leadingIcon(Icon::ChatCircleText),
                .onTap =
                    [close, orderId] {
                        close();
                        showMessageSheet(orderId, Party::Driver);
                    },
            }),
        };
    }));
}

} // namespace

void showContactSheet(std::shared_ptr<OrderSession> session) {
    const Json order = session->order();
    const qint64 orderId = session->shownId().value_or(0);
    const QString status = statusOf(order);
    const bool isOnTheWay = status == "picked_up" || status == "shipped";
    OrvantaBottomSheet::open(std::make_shared<ResultSheet>([order, orderId, isOnTheWay](const Callback&) {
        return Column{
            {.spacing = 16, .padding = {16, 8, 16, 24}},
            Text{"CONTACT", {.size = 24, .weight = 800, .letterSpacing = -0.5}},
            OrvantaCard{DividedColumn{{
                contactRow(Icon::User, texts().t("contact_seller"), texts().sendMessage(),
                    [order, orderId] { showSellerSheet(order, orderId); }),
                when(isOnTheWay,
                    contactRow(Icon::Car, texts().contactDriver(), texts().liveLocation(),
                        [order, orderId] { showDriverSheet(order, orderId); })),
            }}},
        };
    }));
}
