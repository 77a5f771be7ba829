#include "services/design/orvanta_text_field.h"

#include "services/design/orvanta_theme.h"

#include <QFontMetricsF>

using namespace OrvantaTheme;

namespace {

using Options = OrvantaTextField::Options;

constexpr double slotWidth = 40;
constexpr double outlineWidth = 1.5;

TextStyle drawnStyle(const Options& field) {
    const TextStyle style = field.style.value_or(inputStyle());
    return style.size >= 22 ? style.withSize(std::clamp(style.size * 0.72, 18.0, 26.0)) : style;
}

Insets drawnPadding(const Options& field) {
    const Insets wanted = field.contentPadding.value_or(Insets{16, 14});
    Insets padding = wanted == Insets{18} ? Insets{12} : wanted == Insets{0, 20} ? Insets{0, 14} : wanted;
    // The slots stand in for the padding on their side.
    padding.left = field.prefixIcon || field.prefix ? 0 : padding.left;
    padding.right = field.suffix ? 0 : padding.right;
    return padding;
}

View editor(const Options& field) {
    auto formatters = field.inputFormatters;
    if (field.maxLength)
        formatters.push_back(InputFormatters::limitLength(*field.maxLength));
    return TextInput{{
        .controller = field.controller,
        .hint = field.hintText,
        .name = field.hintText.isEmpty() ? field.label : field.hintText,
        .style = drawnStyle(field),
        .hintColor = inputHintStyle().color,
        .padding = drawnPadding(field),
        .align = field.textAlign,
        .minLines = field.minLines,
        .maxLines = field.maxLines,
        .isObscured = field.obscureText,
        .isEnabled = field.enabled,
        .autofocus = field.autofocus,
        .inputHints = field.keyboardType,
        .formatters = std::move(formatters),
        .onChanged = field.onChanged,
        .onSubmitted = field.onSubmitted,
    }};
}

View slot(View content) {
    return Box{{.minWidth = slotWidth, .align = Qt::AlignCenter}, std::move(content)};
}

View surface(const Options& field) {
    const View content = Row{
        field.prefixIcon ? slot(IconView{*field.prefixIcon, 20, hintColor(0.5)}) : field.prefix,
        editor(field),
        field.suffix ? slot(field.suffix) : View{},
    };
    return Hoverable{std::bind_front(OrvantaTextField::surface, content)};
}

View counter(const Options& field) {
    if (field.counterText)
        return when(!field.counterText->isEmpty(), Text{*field.counterText, bodySmall()});
    if (!field.maxLength)
        return {};
    return Builder{[controller = field.controller, maximum = *field.maxLength] {
        watch(controller);
        return Text{QString{"%1/%2"}.arg(controller.text().size()).arg(maximum), bodySmall()};
    }};
}

View describe(const Options& field) {
    const TextStyle errorStyle = bodySmall().withColor(pick(argb(0xFFB00020), argb(0xFFFF6B6B)));
    const View count = counter(field);
    return Column{
        when(!field.label.isEmpty(), OrvantaTextField::caption(field.label)),
        InputArea{surface(field)},
        when(count || !field.errorText.isEmpty(),
            Row{
                {.spacing = 8, .cross = Cross::Start, .padding = {4, 4, 4, 0}},
                Expanded{Text{field.errorText, errorStyle}},
                count,
            }),
    };
}

} // namespace

OrvantaTextField::OrvantaTextField(const Options& options) : View(describe(options)) {}

View OrvantaTextField::code(Options options) {
    const bool hasWordedHint = !options.hintText.isEmpty();
    if (!hasWordedHint)
        options.hintText = "• • • • • •";
    options.keyboardType = Qt::ImhDigitsOnly | Qt::ImhSensitiveData;
    options.inputFormatters = {InputFormatters::digitsOnly()};
    options.counterText = "";
    options.autofocus = true;
    options.textAlign = Qt::AlignHCenter;
    options.contentPadding = {0, 20};
    return Responsive{[options, hasWordedHint](QSize room) mutable {
        return Builder{[options, hasWordedHint, room]() mutable {
            watch(options.controller);
            const TextStyle digits{.size = 24, .weight = 700, .letterSpacing = 8};
            options.style = digits;
            // The hint is spaced like the digits where it fits; a sentence that would be cut off is set plainly.
            const double slots =
                (options.prefix || options.prefixIcon ? slotWidth : 0) + (options.suffix ? slotWidth : 0);
            const QFontMetricsF metrics{drawnStyle(options).resolved().font()};
            const bool isCut = metrics.horizontalAdvance(options.hintText) > room.width() - slots - 2 * outlineWidth;
            if (hasWordedHint && options.controller.text().isEmpty() && isCut)
                options.style = TextStyle{.size = 24, .weight = 400};
            return OrvantaTextField{options};
        }};
    }};
}

View OrvantaTextField::search(Options options) {
    options.prefixIcon = Icon::MagnifyingGlass;
    return OrvantaTextField{options};
}

View OrvantaTextField::multiline(Options options) {
    options.minLines = 3;
    options.maxLines = 4;
    options.contentPadding = 18;
    return OrvantaTextField{options};
}

View OrvantaTextField::caption(const QString& label) {
    const TextStyle style{.size = 11, .weight = 600, .color = hintColor(0.6), .letterSpacing = -0.2};
    return Padding{{4, 0, 0, 6}, Text{label, style}};
}

View OrvantaTextField::surface(View content, Interaction interaction) {
    // On black the surface has no fill; without a faint outline an idle field could not be found.
    const double outline = interaction.isFocused ? 0.4 : interaction.isHovered ? 0.2 : pick(0.0, 0.1);
    return Box{
        {
            .padding = outlineWidth,
            .color = pick(fillColor(0.05), Colors::transparent),
            .radius = inputSurfaceBorderRadius,
            .border = {fillColor(outline), outlineWidth},
            .transition = {200ms, Curves::easeOut},
        },
        std::move(content),
    };
}
