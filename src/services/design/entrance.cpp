#include "services/design/entrance.h"

Entrance::Entrance(const Options& options, View child)
    : View(Animated{
          {.from = 0, .to = 1, .transition = {options.duration, Curves::linear, options.delay}},
          [options, child](double t) {
              const double away = 1 - options.curve.value_or(Curves::easeOutCubic)(t);
              const double opacity = options.curve.value_or(Curves::easeOut)(t);
              return Transform{
                  {.opacity = opacity, .offset = options.offset * away, .slide = options.slide * away},
                  child,
              };
          },
      }) {}

View Entrance::staggered(int index, View child) {
    // The end of a long list must not keep the user waiting.
    const int step = std::min(index, 14);
    return Entrance{{.duration = 400ms + step * 100ms, .delay = step * 80ms, .slide = {0, 0.2}}, std::move(child)};
}

Duration Entrance::staggeredDuration(int index, Duration first, Duration step) {
    return first + step * std::clamp(index, 0, slowestStaggeredItem);
}
