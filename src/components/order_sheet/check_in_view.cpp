#include "components/order_sheet/order_sub_sheets.h"
#include "components/orders/order_sheet_style.h"
#include "services/design/detail_rows.h"
#include "services/design/orvanta.h"
#include "services/design/qr_code_view.h"

using namespace OrvantaTheme;
namespace Style = OrderSheetStyle;

namespace {

View smallIconBox(Glyph glyph) {
    return Style::iconBox(glyph, 36, isLight() ? withAlpha(Colors::black, 0.08) : argb(0xFF1E1E20),
        isLight() ? Colors::black : Colors::white);
}

View qrCard(const QString& content) {
    return OrvantaCard{Column{
        {.spacing = 0},
        OrvantaListTile{{
            .title = texts().qrCode(),
            .subtitle = texts().driverScansCodeToConfirmHandover(),
            .leading = smallIconBox(Icon::QrCode),
        }},
        OrvantaDivider{},
        Padding{{0, 20, 0, 12},
            Center{Box{
                {.width = 236,
                    .height = 236,
                    .margin = 12,
                    .padding = 16,
                    .color = Colors::white,
                    .radius = 20,
                    .shadow = {withAlpha(Colors::black, isLight() ? 0.08 : 0.25), 24, {0, 10}}},
                QrCodeView{content, texts().qrCode()},
            }}},
        Text{texts().t("show_this_code_to_the_driver"), {.size = 12, .color = hintColor(0.6)}, centered},
    }};
}

/// "4 8 1 5" with two blanks between neighbours, to be read out.
QString spacedOut(const QString& code) {
    QStringList characters;
    for (const QChar character : code)
        characters << character;
    return characters.join("  ");
}

View codeCard(const QString& code) {
    return OrvantaCard{Column{
        OrvantaListTile{{
            .title = texts().verificationCode(),
            .subtitle = texts().showThisCodeToTheDriver(),
            .leading = smallIconBox(Icon::LockKey),
            .trailing = CopyButton{{
                .value = code,
                .tooltip = "Copy " + texts().verificationCode(),
                .copiedMessage = "Code copied",
                .notification = NotificationType::Success,
                .icon = Icon::Clipboard,
            }},
        }},
        OrvantaDivider{},
        Padding{{0, 22},
            Text{spacedOut(code),
                {.size = 34, .weight = 700, .letterSpacing = 4, .lineHeight = 1.0, .family = FontFamily::Monospace},
                centered}},
    }};
}

} // namespace

View buildCheckInCard(const OrderSession& session) {
    const Json& order = session.order();
    const QString code = order.first({"securityCode", "security_code"}).textOr();
    const QString content = order.first({"qrCode", "qr_code"}).textOr(code);
    return Column{
        {.spacing = 12},
        Column{
            Style::sectionLabel("DRIVER ARRIVED"),
            Text{"Show QR code & verification code to the driver", bodySmall().withSize(14)},
        },
        OrvantaCard{Row{
            {.spacing = 12},
            smallIconBox(Icon::MapPin),
            Expanded{
                Text{"Your driver has checked in and is waiting at your location.", {.size = 13, .lineHeight = 1.4}}},
        }},
        content.isEmpty() ? View{} : qrCard(content),
        code.isEmpty() ? View{} : codeCard(code),
    };
}
