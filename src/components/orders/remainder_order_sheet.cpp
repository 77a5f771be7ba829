#include "components/orders/remainder_order_sheet.h"

#include "components/orders/order_rules.h"
#include "components/orders/quantity_rules.h"
#include "components/orders/split_family_rules.h"
#include "services/backend/api_service.h"
#include "services/design/orvanta.h"
#include "services/design/result_sheet.h"

using namespace OrvantaTheme;

namespace {

QString chargeLine(const OrderSession& session, const Json& charge) {
    const QString payer =
        charge["method"] == "wallet" ? QString{"Zelmoro Balance"} : "**** " + charge["last4"].textOr();
    return session.money(charge["amount"]) + " charged via " + payer;
}

/// The new order named by its number, or by the id that the split gave.
QString titleOf(const RemainderOrder& remainder) {
    if (!remainder.order.isNull())
        return "New order #" + displayOrderNumberFor(remainder.order);
    if (!remainder.orderId.isNull())
        return "New order #" + remainder.orderId.textOr();
    return "New order created";
}

Task<> openById(std::shared_ptr<OrderSession> session, Json orderId) {
    const auto id = toOrderInt(orderId);
    if (!id)
        co_return;
    try {
        const Json reply = co_await ApiService::getOrder(*id);
        const Json order = reply["order"].orElse(reply);
        if (session->isAttached() && order.isObject() && !order["id"].isNull())
            session->openOrder(order);
    } catch (const Failure&) {
        // The remainder sheet has gone already; the order stays in the list.
    }
}

View content(const std::shared_ptr<OrderSession>& session, const RemainderOrder& remainder, const Callback& close) {
    const QString quantity = fmtQty(remainder.remainingQuantity) + ' ' + remainder.unit;
    const bool isCharged = remainder.charge["paid"].isTrue();
    const auto openNew = [session, order = remainder.order, close] {
        close();
        session->openOrder(order);
    };
    const auto openId = [session, id = remainder.orderId, close] {
        close();
        spawn(openById(session, id), session);
    };
    const View open = !remainder.order.isNull() ? View{OrvantaButton{{.label = texts().openNewOrderFindDriver(),
                                                      .onPressed = openNew,
                                                      .icon = Icon::ArrowRight,
                                                      .width = fill}}}
        : !remainder.orderId.isNull() ? View{OrvantaButton{{.label = "Open order #" + remainder.orderId.textOr(),
                                            .onPressed = openId,
                                            .icon = Icon::ArrowRight,
                                            .width = fill}}}
                                      : View{};
    return Column{
        {.spacing = 14, .cross = Cross::Center, .padding = {16, 12, 16, 16}},
        Box{{.width = 64, .height = 64, .align = Qt::AlignCenter, .color = argb(0xFFFF9800), .radius = 18},
            IconView{Icon::Scissors, 30, Colors::white}},
        Text{"Split successful!", titleLarge(), centered},
        when(isCharged, Text{chargeLine(*session, remainder.charge), bodyMedium(), centered}),
        Text{"⏳ Awaiting driver confirmation\nThe remaining quantity (" + quantity + ") was created as a new order.",
            bodyMedium().withColor(hintColor(0.7)), centered},
        OrvantaCard{OrvantaListTile{{
            .title = titleOf(remainder),
            .subtitle = quantity + " · Ready for auction or direct driver",
            .leading = IconView{Icon::FileText, 22},
        }}},
        open,
        OrvantaButton{{.label = texts().t("close"), .onPressed = close, .isSecondary = true, .width = fill}},
    };
}

} // namespace

Task<Json> fetchRemainderOrder(Json orderId) {
    const auto id = toOrderInt(orderId);
    if (!id)
        co_return Json();
    try {
        const Json reply = co_await ApiService::getOrder(*id);
        if (reply["success"].isTrue() && !reply["order"].isNull())
            co_return reply["order"];
        if (reply.contains("id"))
            co_return reply;
    } catch (const Failure&) {
        // The split stands; the sheet then names the new order by its id.
    }
    co_return Json();
}

Task<> showRemainderOrderSheet(std::shared_ptr<OrderSession> session, RemainderOrder remainder) {
    const auto sheet = std::make_shared<ResultSheet>([session, remainder](const Callback& close) {
        return content(session, remainder, close);
    });
    co_await OrvantaBottomSheet::show(sheet, {.maxHeight = 520});
}
