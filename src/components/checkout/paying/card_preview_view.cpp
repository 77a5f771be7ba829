#include "components/checkout/paying/card_preview_view.h"

#include "services/design/digit_grouping.h"
#include "services/design/orvanta.h"

namespace {

constexpr double cornerRadius = 25;
constexpr double entryDistance = 20;

QColor white(double alpha) {
    return withAlpha(Colors::white, alpha);
}

TextStyle lettering(double size, double alpha = 1) {
    return {.size = size, .weight = 600, .color = white(alpha), .letterSpacing = 1};
}

Gradient getCardGradient(const QString& brand) {
    using Stops = std::array<QRgb, 3>;
    static const QMap<QString, Stops> brands{
        {"visa", {0xFF1A1F71, 0xFF0D47A1, 0xFF1565C0}},
        {"mastercard", {0xFFEB001B, 0xFFF79E1B, 0xFFFF9100}},
        {"amex", {0xFF006FCF, 0xFF0288D1, 0xFF00A3E0}},
        {"discover", {0xFFFF6000, 0xFFFF7B00, 0xFFFF9000}},
    };
    const auto [first, middle, last] = brands.value(brand,
        OrvantaTheme::pick(Stops{0xFF667EEA, 0xFF764BA2, 0xFF8B5CF6}, Stops{0xFF2C3E50, 0xFF34495E, 0xFF4A5568}));
    return {{argb(first), argb(middle), argb(last)}};
}

View captioned(const QString& caption, const QString& value, Qt::Alignment align) {
    return Column{
        {.spacing = 2},
        Text{caption, lettering(9, 0.7), {.maxLines = 1, .align = align}},
        Text{value, lettering(13), {.maxLines = 1, .align = align}},
    };
}

View face(const CardForm& card) {
    for (const TextController& field :
        {card.cardNumberController, card.cardHolderController, card.expiryDateController})
        watch(field);
    const QString brand = detectCardBrand(digitsOf(card.cardNumberController.text()));
    const QString holder = card.cardHolderController.text().toUpper();
    const QString expiry = card.expiryDateController.text();
    const View content = Column{
        Row{
            {.main = Main::SpaceBetween},
            IconView{Icon::CreditCard, 40, Colors::white},
            Box{
                {.padding = {12, 6}, .color = white(0.2), .radius = fill},
                Text{brand.toUpper(), lettering(11).withWeight(700)},
            },
        },
        Spacer{},
        Text{
            "**** **** **** " + card.last4(),
            lettering(22).withLetterSpacing(2).withFamily(FontFamily::Monospace),
            oneLine,
        },
        Gap{20},
        Row{
            {.spacing = 16},
            Expanded{captioned("CARDHOLDER", holder.isEmpty() ? texts().cardholderName() : holder, Qt::AlignLeft)},
            captioned(texts().validThru(), expiry.isEmpty() ? "MM/YY" : expiry, Qt::AlignRight),
        },
    };
    const Gradient sheen{{white(0.1), white(0), white(0.05)}};
    return Box{
        {.height = 200, .margin = {0, 0, 0, entryDistance}, .gradient = getCardGradient(brand), .radius = cornerRadius},
        Box{{.padding = 24, .gradient = sheen, .radius = cornerRadius}, content},
    };
}

} // namespace

CardPreview::CardPreview(const CardForm& card)
    : View(Animated{
          {.from = 0, .to = 1, .transition = {600ms, Curves::easeOutCubic}},
          [child = Builder{[card] { return face(card); }}](double t) {
              return Transform{{.opacity = t, .offset = {0, entryDistance * (1 - t)}, .tilt = 0.1 * (1 - t)}, child};
          },
      }) {}
