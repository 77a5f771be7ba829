#include "services/design/orvanta_button.h"

#include "services/design/orvanta_theme.h"
#include "services/design/tilvana_spinner.h"

#include <QFontMetricsF>

using namespace OrvantaTheme;

namespace {

constexpr double defaultWidth = 200;

struct Look {
    bool isSecondary = false;
    bool isEnabled = true;
    QColor background;
    QColor foreground;

    QColor fillFor(Interaction interaction) const {
        const QColor own = isSecondary ? pick(fillColor(0.05), Colors::transparent) : textColor();
        const QColor resting = background.isValid() ? background : own;
        if (!isEnabled)
            return withAlpha(resting, 0.45);
        if (interaction.isPressed)
            return isSecondary ? fillColor(pick(0.12, 0.14)) : withAlpha(resting, 0.82);
        if (interaction.isHovered)
            return isSecondary ? fillColor(0.09) : withAlpha(resting, 0.9);
        return resting;
    }

    QColor ink() const {
        const QColor color = foreground.isValid() ? foreground : isSecondary ? textColor() : backgroundColor();
        return isEnabled ? color : withAlpha(color, 0.55);
    }
};

View surface(Pressable::Options control, const Look& look, Box::Options box, View content) {
    control.radius = box.radius;
    box.align = Qt::AlignCenter;
    box.transition = {150ms};
    return Pressable{
        std::move(control),
        [=](Interaction interaction) mutable {
            box.color = look.fillFor(interaction);
            return Box{box, content};
        },
    };
}

const TextStyle captionStyle{.size = 13, .weight = 600, .letterSpacing = -0.2};
constexpr double captionIconSize = 17;
constexpr double captionSpacing = 6;

View caption(const OrvantaButton::Options& button, QColor color) {
    if (button.isLoading)
        return TilvanaLoadingIndicator{16, withAlpha(color, 1)};
    return Row{
        {.spacing = captionSpacing},
        button.icon ? IconView{*button.icon, captionIconSize, color} : View{},
        when(!button.label.isEmpty(), Text{button.label, captionStyle.withColor(color), oneLine}),
    };
}

View describe(const OrvantaButton::Options& button) {
    const Look look{button.isSecondary || button.isDestructive, button.onPressed && !button.isLoading,
        button.backgroundColor, button.foregroundColor};
    const double height = OrvantaButton::resolveLabelButtonHeight(button.height);
    const bool isCircle = button.label.isEmpty() && button.icon && !button.width;
    const bool hugsCaption = !button.width && button.minWidth;
    const View view = surface(
        {
            .onTap = enabledIf(look.isEnabled, button.onPressed),
            .name = button.label,
            .tooltip = button.tooltip,
            .pressedScale = 0.99,
        },
        look,
        {
            .width = isCircle ? std::optional{height}
                : hugsCaption ? std::nullopt
                              : std::optional{button.width.value_or(defaultWidth)},
            .height = height,
            .minWidth = button.minWidth.value_or(0),
            .padding = button.padding.value_or(Insets{isCircle ? 0.0 : 18.0, 0}),
            .radius = button.borderRadius.value_or(isCircle ? fill : 10),
        },
        caption(button, look.ink()));
    return button.width || isCircle || hugsCaption ? view : Center{view};
}

} // namespace

OrvantaButton::OrvantaButton(const Options& options) : View(describe(options)) {}

View OrvantaButton::icon(Glyph glyph, QString tooltip, Callback onPressed, IconOptions options) {
    const double size = options.size == 44 ? 32 : options.size == 40 || options.size == 38 ? 30 : options.size;
    const Look look{options.isSecondary, onPressed != nullptr};
    return surface({.onTap = std::move(onPressed), .tooltip = std::move(tooltip), .pressedScale = 0.95}, look,
        {.width = size, .height = size, .radius = fill}, IconView{glyph, 16.5, look.ink()});
}

double OrvantaButton::captionWidth(const Options& options) {
    const double label = QFontMetricsF{captionStyle.resolved().font()}.horizontalAdvance(options.label);
    return label + (options.icon ? captionIconSize + captionSpacing : 0);
}

double OrvantaButton::resolveLabelButtonHeight(double height) {
    return height == 56 || height == 48 ? 32 : height;
}

OrvantaTap::OrvantaTap(Callback onTap, View child)
    : Pressable({.onTap = std::move(onTap), .pressedScale = 0.97, .pressTransition = {100ms, Curves::easeOut}},
          std::move(child)) {}
