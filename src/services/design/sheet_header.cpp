#include "services/design/sheet_header.h"

#include "services/design/orvanta_theme.h"

SheetHeader::SheetHeader(const Options& options)
    : View(Row{
          {.spacing = 12},
          options.icon ? IconView{*options.icon, options.iconSize, options.iconColor} : View{},
          Expanded{Column{
              {.spacing = 2},
              Text{options.title, options.titleStyle},
              when(!options.subtitle.isEmpty(), Text{options.subtitle, OrvantaTheme::bodySmall().withSize(14)}),
          }},
          options.trailing,
      }) {}
