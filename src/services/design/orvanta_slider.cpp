#include "services/design/orvanta_slider.h"

#include "services/design/orvanta_theme.h"

#include <QPainter>

using namespace OrvantaTheme;

namespace {

using Options = OrvantaSlider::Options;

constexpr double cornerRadius = 12;
constexpr double thumbInset = 4;

View thumb(const Options& control) {
    return Animated{
        {.to = static_cast<double>(control.selectedIndex), .transition = {300ms, Curves::easeInOutCubic}},
        [count = control.options.size()](double index) {
            return Canvas{[=](QPainter& painter, QSizeF size) {
                const double width = size.width() / count;
                const QRectF segment{index * width, 0, width, size.height()};
                painter.fillPath(Radius{cornerRadius}.path(segment, -thumbInset), textColor());
            }};
        },
    };
}

View label(const QString& text, bool isSelected, QColor restingColor) {
    const TextStyle style = isSelected ? TextStyle{.size = 13.5, .weight = 700, .letterSpacing = -0.4}
                                       : TextStyle{.size = 13, .weight = 500, .letterSpacing = -0.3};
    return Animated{
        {.to = isSelected ? 1.0 : 0.0, .transition = {250ms, Curves::easeInOut}},
        [=](double selection) {
            return Text{
                text,
                style.withLineHeight(1.2).withColor(mix(restingColor, backgroundColor(), selection)),
                {.maxLines = 2, .align = Qt::AlignHCenter},
            };
        },
    };
}

View segment(const Options& control, int index, QColor restingColor) {
    const bool isSelected = index == control.selectedIndex;
    const View text = label(control.options[index], isSelected, restingColor);
    const auto select = [isSelected, index, onChanged = control.onChanged] {
        if (!isSelected)
            onChanged(index);
    };
    return Pressable{
        {.onTap = select, .role = QAccessible::RadioButton, .isChecked = isSelected, .radius = cornerRadius},
        [=](Interaction interaction) {
            return Box{
                {
                    .padding = {2 * thumbInset, 0},
                    .align = Qt::AlignCenter,
                    .color = fillColor(interaction.isHovered && !isSelected ? 0.03 : 0),
                    .radius = cornerRadius,
                    .transition = {200ms, Curves::easeOut},
                },
                Animated{
                    {.to = interaction.isPressed ? 0.96 : 1, .transition = {150ms, Curves::easeOut}},
                    [text](double scale) { return Transform{{.scale = scale}, text}; },
                },
            };
        },
    };
}

View describe(const Options& control, double horizontalPadding, QColor lightLabelColor) {
    Views segments;
    for (int index = 0; index < control.options.size(); ++index)
        segments.push_back(Expanded{segment(control, index, pick(lightLabelColor, hintColor(0.45)))});
    return Box{
        {.width = fill, .height = 44, .padding = {horizontalPadding, 0}},
        Stack{when(!segments.empty(), thumb(control)), Row{{.cross = Cross::Stretch}, segments}},
    };
}

} // namespace

OrvantaSlider::OrvantaSlider(const Options& options) : View(describe(options, 0, argb(0xFF676767))) {}

OrvantaSliderExpanded::OrvantaSliderExpanded(const OrvantaSlider::Options& options, double horizontalPadding)
    : View(describe(options, horizontalPadding, argb(0xFF686868))) {}
