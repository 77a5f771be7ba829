#include "components/payment/late_fee_view.h"

#include "services/design/detail_rows.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;

namespace {

View lateFeeRow(int day, const QString& description, const QString& amount, QColor color) {
    return Row{
        {.spacing = 10},
        Box{{.minWidth = 56}, Text{QString("Day %1").arg(day), titleSmall().withColor(color)}},
        Expanded{Text{description, bodyMedium()}},
        Text{amount, titleSmall().withColor(color)},
    };
}

} // namespace

View lateFeeSteps(int termDays, const std::array<QString, 3>& badges, const QString& subtitle) {
    const View heading = subtitle.isEmpty() ? View{Text{texts().latePaymentConsequences(), titleMedium()}}
                                            : View{Row{
                                                  {.spacing = 10},
                                                  Box{{.width = 36,
                                                          .height = 36,
                                                          .align = Qt::AlignCenter,
                                                          .color = withAlpha(Tones::red, 0.10),
                                                          .radius = 10},
                                                      IconView{filled(Icon::Warning), 18, Tones::red}},
                                                  Expanded{Column{
                                                      {.spacing = 2},
                                                      Text{texts().latePaymentConsequences(), titleMedium()},
                                                      Text{subtitle, bodySmall().withColor(hintColor(0.6))},
                                                  }},
                                              }};
    return Column{
        {.spacing = 12},
        heading,
        DividedColumn{{
            lateFeeRow(termDays, texts().paymentReminder(), badges[0], Tones::orange),
            lateFeeRow(termDays + 2, texts().accountSuspended(), badges[1], Tones::red),
            lateFeeRow(termDays + 4, texts().legalAction(), badges[2], pick(argb(0xFFB71C1C), argb(0xFFD32F2F))),
        }},
    };
}
