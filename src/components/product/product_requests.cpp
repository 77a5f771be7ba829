#include "components/product/product_requests.h"

#include "platform/log.h"
#include "services/backend/api_service.h"

Task<Json> fetchProduct(qint64 id) {
    try {
        const Json reply = co_await ApiService::getProduct(id);
        if (reply["success"].isTrue() && reply["product"].isObject())
            co_return reply["product"];
    } catch (const Failure&) {
        Log::warning(QString{"Product %1 could not be loaded"}.arg(id));
    }
    co_return Json{};
}
