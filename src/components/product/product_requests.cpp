#include "components/product/product_requests.h"

#include "platform/log.h"
#include "services/backend/api_service.h"
#include "services/localization/app_localizations.h"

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

void requireAccepted(const Json& reply, const QString& fallback) {
    if (!reply["success"].isTrue())
        throw Failure{reply["message"].textOr(fallback)};
}

QString failureText(const Failure& failure, const QString& fallback) {
    if (failure.isNetwork())
        return texts().networkErrorPleaseCheckYourInternetConnectio();
    const bool isForUser = failure.kind() == Failure::Kind::Refused && !failure.message().isEmpty();
    return isForUser ? failure.message() : fallback;
}
