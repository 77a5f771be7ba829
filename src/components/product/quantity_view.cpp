#include "components/product/quantity_view.h"

#include "services/design/digit_grouping.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "utils/number_formatters.h"

using namespace OrvantaTheme;

namespace {

Hundredths typedQuantity(const QString& text) {
    return digitsOf(text).left(18).toLongLong();
}

/// Empty for 0, so that the last digit can be deleted.
QString fieldText(Hundredths quantity) {
    return quantity > 0 ? formatNumberUS(toUnits(quantity)) : QString{};
}

TextValue formatHundredths(const TextValue& before, const TextValue& edited) {
    const Hundredths quantity = typedQuantity(edited.text);
    return quantity > largestQuantity ? before : TextValue::withCursorAtEnd(fieldText(quantity));
}

View stepButton(const QuantityField::Options& field, int direction) {
    const Variant& variant = field.variant;
    const Hundredths most = std::min(variant.stock.value_or(largestQuantity), largestQuantity);
    const Hundredths least = variant.minOrder > 0 ? variant.minOrder : variant.suggestedQuantity();
    const Hundredths target = std::min(most, std::max(least, field.quantity + direction * oneUnit));
    const bool moves = variant.canBeOrdered() && (target - field.quantity) * direction > 0;
    const QString name = (direction > 0 ? "+" : "−") + quantityText(oneUnit, variant.unit, field.display);
    return buildQuietButton(direction > 0 ? Icon::Plus : Icon::Minus, name,
        enabledIf(moves, std::bind_front(field.onChanged, target)));
}

View editor(const QuantityField::Options& field) {
    const QString& unit = field.variant.unit;
    const Box unitLabel{{.maxWidth = 72, .padding = {4, 0, 10, 0}}, Text{unit, bodySmall().withSize(13), oneLine}};
    const QString text = field.quantity > 0 ? field.display.formatNumber(toUnits(field.quantity)) : QString{};
    return OrvantaTextField{{
        .controller = TextController{text},
        .hintText = texts().enterQuantity(),
        .suffix = when(!unit.isEmpty(), unitLabel),
        .keyboardType = Qt::ImhDigitsOnly,
        .inputFormatters = {formatHundredths},
        .textAlign = Qt::AlignRight,
        .style = inputStyle().withSize(15).withWeight(700),
        .contentPadding = Insets{12, 9},
        .onChanged = [onChanged = field.onChanged](const QString& typed) { onChanged(typedQuantity(typed)); },
        .onSubmitted = [onSubmitted = field.onSubmitted](const QString&) { onSubmitted(); },
    }};
}

} // namespace

QString quantityText(Hundredths quantity, const QString& unit, const DisplaySettings& display) {
    return (display.formatNumber(toUnits(quantity), quantity % oneUnit == 0 ? 0 : 2) + ' ' + unit).trimmed();
}

QString objectionText(Hundredths quantity, const Variant& variant, const DisplaySettings& display) {
    const auto objection = objectionTo(quantity, variant);
    if (!objection)
        return {};
    const auto beyond = [&](const char* bound, Hundredths limit) {
        return QString{"%1 (%2 %3)"}.arg(texts().invalidQuantity(), bound, quantityText(limit, variant.unit, display));
    };
    switch (*objection) {
    case Objection::NoPrice: return texts().notAvailable1();
    case Objection::SoldOut: return texts().outOfStock2();
    case Objection::NoQuantity: return texts().pleaseEnterQuantity();
    case Objection::BelowMinimum: return beyond("min.", variant.minOrder);
    case Objection::AboveStock: return beyond("max.", *variant.stock);
    }
    return {};
}

QuantityField::QuantityField(const Options& options)
    : View(Row{
          {.spacing = 6},
          stepButton(options, -1),
          Expanded{editor(options)},
          stepButton(options, +1),
      }) {}

View buildQuietButton(Icon icon, const QString& name, Callback onPressed) {
    const bool isEnabled = onPressed != nullptr;
    return Pressable{
        {.onTap = std::move(onPressed), .tooltip = name, .radius = fill, .pressedScale = 0.95},
        [=](Interaction interaction) {
            const QColor color = fillColor(interaction.isHovered ? 0.14 : pick(0.05, 0.09));
            return Box{
                {.width = 32, .height = 32, .color = color, .radius = fill, .transition = {150ms}},
                IconView{icon, 16, hintColor(isEnabled ? 1 : 0.25)},
            };
        },
    };
}

View buildObjection(const QString& text) {
    return when(!text.isEmpty(),
        Row{
            {.spacing = 6},
            IconView{Icon::WarningCircle, 15, Tones::red},
            Text{text, {.size = 13, .weight = 500, .color = Tones::red}},
        });
}
