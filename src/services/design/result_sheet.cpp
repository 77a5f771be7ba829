#include "services/design/result_sheet.h"

#include "services/design/orvanta_theme.h"
#include "services/design/tilvana_spinner.h"

using namespace OrvantaTheme;

namespace {

View badge(Glyph icon, QColor tone) {
    const View circle = Box{
        {.width = 80, .height = 80, .align = Qt::AlignCenter, .color = withAlpha(tone, 0.14), .radius = fill},
        IconView{icon, 44, tone},
    };
    return Center{Animated{
        {.from = 0, .to = 1, .transition = {600ms, Curves::easeOutCubic}},
        [circle](double scale) { return Transform{{.scale = scale}, circle}; },
    }};
}

View caption(const QString& title, const QString& text, QColor color) {
    return Column{
        {.spacing = 6},
        Text{title, titleLarge(), centered},
        when(!text.isEmpty(), Text{text, bodyMedium().withSize(15).withColor(color), centered}),
    };
}

} // namespace

ResultHeader::ResultHeader(const Options& options)
    : View(Column{
          {.spacing = 16},
          badge(options.icon, options.tone),
          caption(options.title, options.text, options.textColor.isValid() ? options.textColor : hintColor(0.6)),
      }) {}

ResultView::ResultView(View header, View details, View buttons)
    : View(Column{
          {.spacing = 12},
          Expanded{Scroll{
              {.padding = {6, 12}},
              Column{{.spacing = 20, .main = Main::Center}, std::move(header), std::move(details)},
          }},
          Padding{{6, 0}, std::move(buttons)},
      }) {}

LoadingView::LoadingView(const QString& title, const QString& text)
    : View(Column{
          {.spacing = 8, .main = Main::Center, .padding = 20},
          Center{TilvanaLoadingIndicator{}},
          caption(title, text, hintColor(0.6)),
      }) {}
