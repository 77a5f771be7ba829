#include "services/design/notice.h"

#include "services/design/orvanta_theme.h"

using namespace OrvantaTheme;

Panel::Panel(View child, QColor tone)
    : View(Box{
          {
              .padding = 14,
              .color = tone.isValid() ? withAlpha(tone, pick(0.08, 0.14)) : fillColor(pick(0.04, 0.07)),
              .radius = borderRadiusMedium,
              .border = {tone.isValid() ? withAlpha(tone, 0.35) : Colors::transparent},
          },
          std::move(child),
      }) {}

OrvantaNotice::OrvantaNotice(const Options& options)
    : View(Panel{
          Row{
              {.spacing = 10, .cross = Cross::Start},
              options.icon ? IconView{*options.icon, 18, options.tone} : View{},
              Expanded{Column{
                  {.spacing = 4},
                  when(!options.title.isEmpty(), Text{options.title, titleSmall()}),
                  when(!options.text.isEmpty(), Text{options.text, {.size = 13, .color = hintColor(0.72)}}),
                  options.footer,
              }},
          },
          options.tone,
      }) {}

StatusPill::StatusPill(const QString& text, QColor tone, std::optional<Glyph> icon)
    : View(Box{
          {.padding = {10, 5}, .color = withAlpha(tone, pick(0.12, 0.2)), .radius = fill},
          Row{
              {.spacing = 5},
              icon ? IconView{*icon, 14, tone} : View{},
              Text{text, {.size = 12, .weight = 600, .color = tone}, oneLine},
          },
      }) {}
