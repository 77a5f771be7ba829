#include "components/orders/orders_sync_sheets.h"

#include "services/design/detail_rows.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/result_sheet.h"

using namespace OrvantaTheme;

namespace {

constexpr QColor green = argb(0xFF4CAF50), blue = argb(0xFF2196F3), red = argb(0xFFF44336);

View okButton(Callback close, bool isSecondary) {
    return OrvantaButton{{
        .label = texts().ok(),
        .onPressed = std::move(close),
        .isSecondary = isSecondary,
        .width = fill,
        .backgroundColor = isSecondary ? QColor{} : blue,
        .foregroundColor = isSecondary ? QColor{} : Colors::white,
    }};
}

} // namespace

std::shared_ptr<Sheet> openSyncProgressSheet() {
    const auto sheet = std::make_shared<ResultSheet>([](const Callback&) {
        return LoadingView{texts().t("syncing_with_stripe"), texts().checkingPaymentStatuses()};
    });
    OrvantaBottomSheet::open(sheet, {.sheetTitle = texts().syncingWithStripe(), .isDismissible = false});
    return sheet;
}

void showSyncResultSheet(const Json& reply) {
    const qint64 updated = reply["updated"].toInteger().value_or(0);
    const QString total = reply["total"].textOr("0");
    const QString message = reply["message"].textOr(texts().synchronizationCompleted());
    const auto sheet = std::make_shared<ResultSheet>([=](const Callback& close) {
        const View counts = Panel{DividedColumn{{
            DetailRow{
                texts().ordersUpdated(), QString::number(updated), {.valueColor = updated > 0 ? green : QColor{}}},
            DetailRow{texts().totalChecked(), total},
        }}};
        return ResultView{
            ResultHeader{{
                .icon = updated > 0 ? Icon::CheckCircle : Icon::Info,
                .tone = updated > 0 ? green : blue,
                .title = texts().syncComplete(),
                .text = message,
            }},
            counts,
            okButton(close, false),
        };
    });
    OrvantaBottomSheet::open(sheet, {.sheetTitle = texts().t("sync_complete"), .maxHeight = 500});
}

void showSyncFailureSheet(const QString& message) {
    const auto sheet = std::make_shared<ResultSheet>([=](const Callback& close) {
        return ResultView{
            ResultHeader{
                {.icon = Icon::WarningCircle, .tone = red, .title = texts().t("sync_failed"), .text = message}},
            View{},
            okButton(close, true),
        };
    });
    OrvantaBottomSheet::open(sheet, {.sheetTitle = texts().syncFailed(), .maxHeight = 400});
}
