#include "services/design/orvanta_switch.h"

#include <QPainter>

namespace {

constexpr double knobInset = 2;

/// From 0 at the left end to 1 at the right.
View knob(double position) {
    return Canvas{[position](QPainter& painter, QSizeF size) {
        const double diameter = size.height() - 2 * knobInset;
        const QRectF circle{knobInset + position * (size.width() - size.height()), knobInset, diameter, diameter};
        Shadow{withAlpha(Colors::black, 0.18), 3, {0, 1}}.paint(painter, circle, fill);
        painter.fillPath(Radius{fill}.path(circle), Colors::white);
    }};
}

View describe(const OrvantaSwitch::Options& options) {
    const double height = options.height == 44 ? 30 : options.height == 36 ? 28 : options.height * 0.72;
    return Pressable{
        {
            .onTap = enabledIf(bool{options.onChanged}, std::bind_front(options.onChanged, !options.value)),
            .name = options.name,
            .role = QAccessible::CheckBox,
            .isChecked = options.value,
            .radius = fill,
        },
        Box{
            {
                .width = height * 1.7,
                .height = height,
                .color = options.value ? options.activeColor : options.inactiveColor,
                .radius = fill,
                .transition = {200ms, Curves::easeInOut},
            },
            Animated{{.to = options.value ? 1.0 : 0.0, .transition = {220ms, Curves::easeOutCubic}}, knob},
        },
    };
}

} // namespace

OrvantaSwitch::OrvantaSwitch(const Options& options) : View(describe(options)) {}
