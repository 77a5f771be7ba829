#include "services/design/step_indicator.h"

#include "services/design/orvanta_theme.h"

using namespace OrvantaTheme;

namespace {

using Options = StepIndicator::Options;

View poppingIn(View content) {
    return Animated{
        {.from = 0, .to = 1, .transition = {200ms, Curves::easeOut}},
        [content](double scale) { return Transform{{.scale = scale}, content}; },
    };
}

View marker(const Options& steps, int index) {
    const bool isDone = index < steps.current;
    const bool isReached = index <= steps.current;
    const bool isTinted = isDone && steps.doneColor.isValid();
    const QColor color = isTinted ? steps.doneColor : isReached ? textColor() : fillColor(0.1);
    const QColor ink = isTinted ? Colors::white : isReached ? backgroundColor() : hintColor(0.5);
    const View content = isDone ? View{IconView{Icon::Check, steps.size / 2, ink}}
                                : Text{QString::number(index + 1), titleSmall().withColor(ink)};
    return Box{
        {
            .width = steps.size,
            .height = steps.size,
            .align = Qt::AlignCenter,
            .color = color,
            .radius = fill,
            .border = {isReached ? color : fillColor(0.2), 1.5},
            .transition = steps.transition,
        },
        poppingIn(content).keyed(isDone ? "check" : "number"),
    };
}

View label(const Options& steps, int index) {
    const bool isCurrent = index == steps.current;
    const TextStyle style{.size = 12, .weight = isCurrent ? 600 : 500, .color = hintColor(isCurrent ? 1 : 0.5)};
    return when(!steps.labels[index].isEmpty(), Text{steps.labels[index], style, oneLine});
}

View line(const Options& steps, int toIndex) {
    const QColor color = toIndex <= steps.current ? textColor() : fillColor(0.2);
    return Expanded{Box{{.height = 2, .color = color, .radius = 1, .transition = steps.transition}}};
}

View describe(const Options& steps) {
    Views parts;
    for (int index = 0; index < steps.labels.size(); ++index)
        parts.insert(parts.end(), {when(index > 0, line(steps, index)), marker(steps, index), label(steps, index)});
    return Row{{.spacing = 8}, parts};
}

View pagesAt(double position, const Views& pages) {
    Views layers;
    for (int index = 0; const View& page : pages) {
        const double distance = index++ - position;
        const bool isInView = std::abs(distance) < 1;
        layers.push_back(Box{
            {.ignoresPointer = distance != 0},
            Transform{{.slide = {isInView ? distance : 0, 0}}, Pages{isInView ? 0 : -1, {page}}},
        });
    }
    return Stack{layers};
}

} // namespace

StepIndicator::StepIndicator(const Options& options) : View(describe(options)) {}

SlidingPager::SlidingPager(const Options& options, Views pages)
    : View(Animated{
          {.to = 1.0 * options.index, .transition = options.transition, .onEnd = options.onSettled},
          [pages = std::move(pages)](double position) { return pagesAt(position, pages); },
      }) {}
