#include "components/orders/driver_split_sheet.h"

#include "components/orders/order_sheet_style.h"
#include "components/orders/quantity_rules.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;

namespace {

View partCard(Glyph icon, const QString& caption, double quantity, const QString& unit) {
    return OrvantaCard{{.padding = 14, .color = fillColor(0.06)},
        Column{
            {.spacing = 6, .cross = Cross::Center},
            IconView{icon, 22, hintColor(0.7)},
            Text{caption, bodySmall().withColor(hintColor(0.7)), centered},
            Text{fmtQty(quantity), titleLarge().withSize(26).withWeight(800), centered},
            Text{unit, bodyMedium().withColor(hintColor(0.7)), centered},
        }};
}

class DriverSplitSheet final : public SheetWithResult<bool> {
public:
    explicit DriverSplitSheet(DriverSplit split) : m_split(std::move(split)) {}

    View build() override {
        const QString name = m_split.driver.first({"name", "username"}).textOr(texts().t("find_driver"));
        const bool isBusy = m_split.isBusy && m_split.isBusy();
        const View tile = Box{{.width = 44,
                                  .height = 44,
                                  .align = Qt::AlignCenter,
                                  .gradient = {{argb(0xFFFF9500), argb(0xFFFF6B00)}, {0, 0.5}, {1, 0.5}},
                                  .radius = 12},
            IconView{Icon::ArrowsSplit, 22, Colors::white}};
        return Column{
            {.spacing = 18, .padding = {20, 20, 20, 24}},
            Row{
                {.spacing = 12},
                tile,
                Expanded{Column{
                    {.spacing = 2},
                    Text{texts().t("split_order"), titleLarge().withWeight(800)},
                    Text{name, bodyMedium().withColor(hintColor(0.6)), oneLine},
                }},
            },
            Row{
                {.spacing = 10},
                Expanded{partCard(Icon::Car, texts().t("driver"), m_split.fittingQty, m_split.unit)},
                IconView{Icon::ArrowRight, 18, hintColor(0.3)},
                Expanded{partCard(Icon::ArrowUp, texts().t("driver_auction"), m_split.remainingQty, m_split.unit)},
            },
            OrvantaNotice{{
                .icon = Icon::Info,
                .text = texts().capacityRemainingPool(fmtQty(m_split.remainingQty), m_split.unit),
            }},
            OrvantaButton{{
                .label = texts().t("split_release_remainder"),
                .onPressed = enabledIf(!isBusy, action(&DriverSplitSheet::confirm)),
                .icon = Icon::Check,
                .isLoading = isBusy,
                .width = fill,
            }},
            OrvantaButton{{
                .label = texts().t("cancel"),
                .onPressed = action(&DriverSplitSheet::cancel),
                .isSecondary = true,
                .width = fill,
            }},
        };
    }

private:
    void confirm() { closeWith(true); }
    void cancel() { closeWith(false); }

    const DriverSplit m_split;
};

} // namespace

Task<bool> askDriverSplit(DriverSplit split) {
    const auto answer =
        co_await OrvantaBottomSheet::show(std::make_shared<DriverSplitSheet>(std::move(split)), {.maxHeight = 580});
    co_return answer.value_or(false);
}

Task<bool> askDriverSplit(std::shared_ptr<const OrderOwner> owner, DriverSplit split) {
    const auto answer = co_await showForOrder(std::move(owner), std::make_shared<DriverSplitSheet>(std::move(split)),
        {.maxHeight = 580});
    co_return answer.value_or(false);
}
