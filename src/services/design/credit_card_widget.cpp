#include "services/design/credit_card_widget.h"

#include "services/design/orvanta_theme.h"

#include <QPainter>

namespace {

constexpr double cornerRadius = 18;
constexpr Insets facePadding{22, 20};
constexpr QRectF chipArea{facePadding.left, facePadding.top, 38, 28};

QColor white(double alpha) {
    return withAlpha(Colors::white, alpha);
}

TextStyle lettering(double size, int weight, double alpha, double letterSpacing) {
    return {.size = size, .weight = weight, .color = white(alpha), .letterSpacing = letterSpacing, .lineHeight = 1};
}

void paintCrosshatch(QPainter& painter, QSizeF size) {
    const double height = size.height();
    painter.setPen(QPen{white(0.035), 0.6, Qt::SolidLine, Qt::FlatCap});
    for (double x = -height; x < size.width() + height; x += 14)
        painter.drawLine(QLineF{x, 0, x + height, height});
    for (double x = 0; x < size.width() + height; x += 14)
        painter.drawLine(QLineF{x, 0, x - height, height});
}

void paintDotGrid(QPainter& painter, QSizeF size) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(white(0.07));
    for (double x = 18; x < size.width(); x += 18) {
        for (double y = 18; y < size.height(); y += 18)
            painter.drawEllipse(QPointF{x, y}, 1, 1);
    }
}

void paintSheen(QPainter& painter, const QRectF& card) {
    QRadialGradient glow{{40, 40}, 100};
    glow.setStops({{0, white(0.06)}, {1, white(0)}});
    painter.fillRect(card, glow);
    QLinearGradient band{card.topLeft(), card.bottomRight()};
    band.setStops({{0.35, white(0)}, {0.5, white(0.05)}, {0.65, white(0)}});
    painter.fillRect(card, band);
}

void paintChip(QPainter& painter, QSizeF size) {
    const QRectF chip{{}, size};
    QLinearGradient gold{chip.topLeft(), chip.bottomRight()};
    gold.setStops({{0, argb(0xFFD4AF37)}, {0.5, argb(0xFFEECC60)}, {1, argb(0xFFB8962E)}});
    painter.fillPath(Radius{5}.path(chip), gold);
    painter.setPen(QPen{withAlpha(argb(0xFFB8962E), 0.6), 0.7, Qt::SolidLine, Qt::RoundCap});
    const auto toChip = QTransform::fromScale(size.width(), size.height());
    constexpr QLineF contacts[] = {{0, 0.5, 1, 0.5}, {0.5, 0, 0.5, 1}, {0, 0.28, 0.35, 0.28}, {0, 0.72, 0.35, 0.72},
        {0.65, 0.28, 1, 0.28}, {0.65, 0.72, 1, 0.72}};
    for (const QLineF& line : contacts)
        painter.drawLine(toChip.map(line));
}

View cardBadge(const QString& label, bool isFilled) {
    return Box{
        {
            .padding = {9, 4, 7, 3}, // Spaced capitals sit high and to the left.
            .color = white(isFilled ? 0.1 : 0),
            .radius = 5,
            .border = {white(isFilled ? 0 : 0.18), 0.5},
        },
        Text{label, lettering(7, 800, isFilled ? 0.75 : 0.5, 1.4), oneLine},
    };
}

TextStyle shrunk(const TextStyle& style, double factor) {
    return style.withSize(style.size * factor).withLetterSpacing(style.letterSpacing * factor);
}

double widthOf(const QString& text, const TextStyle& style) {
    return QFontMetricsF{style.resolved().font()}.horizontalAdvance(text);
}

/// On one line also where large text or a narrow card leaves too little room: then it is drawn smaller.
View cardNumber(const QString& last4) {
    return Responsive{[last4](QSize area) {
        constexpr double gap = 20;
        const QString mask = "••••  ••••  ••••";
        const QString end = last4.isEmpty() ? "••••" : last4;
        const TextStyle maskStyle = lettering(15, 300, 0.55, 3.5).withFamily(FontFamily::Monospace);
        const TextStyle endStyle = lettering(17, 600, 1, 3.5).withFamily(FontFamily::Monospace);
        // With a pixel to spare for rounding.
        const double wanted = widthOf(mask, maskStyle) + gap + widthOf(end, endStyle) + 1;
        const double factor = std::min(1.0, area.width() / wanted);
        return Row{
            {.spacing = gap * factor, .cross = Cross::Baseline},
            Text{mask, shrunk(maskStyle, factor), oneLine},
            Text{end, shrunk(endStyle, factor), oneLine},
        };
    }};
}

View labeledValue(const QString& label, const QString& value, Qt::Alignment align = Qt::AlignLeft) {
    return Column{
        {.spacing = 4},
        Text{label, lettering(7, 700, 0.38, 1.6), {.maxLines = 1, .align = align}},
        Text{value, lettering(11.5, 500, 1, 0.5), {.maxLines = 1, .align = align}},
    };
}

struct Face {
    Canvas::Paint texture;
    View top;
    QString last4;
    View bottom;
    bool hasShadow;
};

View cardShell(const Face& face) {
    const Shadow shadow{withAlpha(Colors::black, OrvantaTheme::pick(0.35, 0.7)), 30, {0, 12}, -4};
    return Box{
        {
            .width = fill,
            .aspectRatio = 1.586,
            .margin = face.hasShadow ? Insets{22, 10, 22, 34} : Insets{},
            .color = argb(0xFF0A0A0A),
            .radius = cornerRadius,
            .border = {white(0.08), 0.5},
            .shadow = face.hasShadow ? shadow : Shadow{},
        },
        Stack{
            Canvas{[texture = face.texture](QPainter& painter, QSizeF size) {
                painter.setClipPath(Radius{cornerRadius}.path({{}, size}, -0.5));
                texture(painter, size);
                paintSheen(painter, {{}, size});
            }},
            Column{{.padding = facePadding}, face.top, Spacer{}, cardNumber(face.last4), Gap{16}, face.bottom},
        },
    };
}

View describe(const CreditCardWidget::Options& card) {
    const bool hasHolder = !card.cardholderName.isEmpty();
    const View top = Row{
        {.main = Main::SpaceBetween, .cross = Cross::Start},
        Box{{.width = chipArea.width(), .height = chipArea.height()}, Canvas{paintChip}},
        when(card.isDefault, cardBadge("DEFAULT", false)),
    };
    const View bottom = Row{
        {.spacing = 16, .cross = Cross::End},
        when(hasHolder, Expanded{labeledValue("CARDHOLDER", card.cardholderName.toUpper())}),
        labeledValue("EXPIRES", CreditCardWidget::expiry(card.expMonth, card.expYear)),
        when(!hasHolder, Spacer{}),
        Text{CreditCardWidget::brandLabel(card.brand), lettering(11, 800, 0.6, 2), oneLine},
    };
    const auto texture = [](QPainter& painter, QSizeF size) {
        paintCrosshatch(painter, size);
        Shadow{withAlpha(argb(0xFFD4AF37), 0.3), 6, {0, 2}}.paint(painter, chipArea, 5);
    };
    return cardShell({texture, top, card.last4, bottom, card.hasShadow});
}

bool isWire(const QString& type) {
    return type.toLower() == "wire";
}

View accountIcon(const QString& type) {
    const Glyph glyph = BankAccountWidget::icon(type);
    if (!isWire(type))
        return IconView{glyph, 16, white(0.55)};
    // The arrows are cut out of a round badge, in the shade of the box they sit in.
    return Stack{
        IconView{filled(Icon::Circle), 16, white(0.55)},
        IconView{glyph, 8, mix(argb(0xFF0A0A0A), Colors::white, 0.08)},
    };
}

View describe(const BankAccountWidget::Options& account) {
    const QString holder = account.accountHolderName.isEmpty() ? "–" : account.accountHolderName.toUpper();
    const View top = Row{
        {.spacing = 6, .cross = Cross::Start},
        Box{
            {.width = 36, .height = 36, .color = white(0.08), .radius = 9, .border = {white(0.12), 0.5}},
            accountIcon(account.type),
        },
        Spacer{},
        when(account.isDefault, cardBadge("DEFAULT", false)),
        cardBadge(BankAccountWidget::typeLabel(account.type), true),
    };
    const View bottom = Row{
        {.spacing = 12, .cross = Cross::End},
        Expanded{labeledValue("ACCOUNT HOLDER", holder)},
        when(!account.routingOrSwift.isEmpty(),
            labeledValue(BankAccountWidget::routingLabel(account.type), account.routingOrSwift, Qt::AlignRight)),
    };
    return cardShell({paintDotGrid, top, account.last4, bottom, account.hasShadow});
}

} // namespace

CreditCardWidget::CreditCardWidget(const Options& options) : View(describe(options)) {}

QString CreditCardWidget::brandLabel(const QString& brand) {
    const QString label = brand.toUpper();
    if (label == "AMERICAN_EXPRESS")
        return "AMEX";
    if (label == "DINERS_CLUB")
        return "DINERS";
    return label.isEmpty() ? "CARD" : label;
}

QString CreditCardWidget::expiry(const QString& month, const QString& year) {
    return month.rightJustified(2, '0') + '/' + year.rightJustified(2, '0').right(2);
}

BankAccountWidget::BankAccountWidget(const Options& options) : View(describe(options)) {}

QString BankAccountWidget::typeLabel(const QString& type) {
    return isWire(type) ? "WIRE TRANSFER" : type.toUpper();
}

QString BankAccountWidget::routingLabel(const QString& type) {
    return isWire(type) ? "SWIFT / BIC" : "ROUTING";
}

Glyph BankAccountWidget::icon(const QString& type) {
    return filled(type.toLower() == "sepa" ? Icon::Buildings : isWire(type) ? Icon::ArrowsLeftRight : Icon::CreditCard);
}
