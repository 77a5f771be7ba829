#include "services/design/sheet_header.h"

#include "services/design/orvanta_theme.h"
#include "services/design/tilvana_spinner.h"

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

namespace {

View bodyOf(const ListSheetContent::Options& options) {
    if (options.isLoading)
        return Center{TilvanaLoadingIndicator{}};
    if (options.rows.empty())
        return Center{EmptyState{options.empty}};
    return Scroll{{.padding = options.listPadding}, Column{{.spacing = options.rowSpacing}, options.rows}};
}

} // namespace

ListSheetContent::ListSheetContent(Options options)
    : View(Column{
          {.spacing = 20, .padding = 8},
          SheetHeader{options.header},
          Expanded{bodyOf(options)},
      }) {}
