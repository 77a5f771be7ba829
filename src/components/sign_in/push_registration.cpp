#include "components/sign_in/push_registration.h"

#include "platform/cloud.h"
#include "platform/log.h"
#include "services/backend/api_service.h"
#include "services/design/top_notification.h"

namespace {

void report(const Failure& failure) {
    if (failure.kind() != Failure::Kind::Unavailable)
        Log::warning("Push messaging failed: " + failure.message());
}

/// Empty without a signed-in user or without push messaging; the backend client then sends nothing.
Task<QString> pushTokenOfUser() {
    try {
        if (ApiService::getToken())
            co_return (co_await component<PushMessaging>().getToken()).value_or("");
    } catch (const Failure& failure) {
        report(failure);
    }
    co_return QString{};
}

/// The system shows no notification for the program that is in front.
void showMessage(const PushMessaging::Message& message) {
    if (!message.body.isEmpty())
        TopNotification::show({}, message.body, NotificationType::Info, message.title);
}

} // namespace

Task<> PushRegistration::initializePushNotifications() {
    if (std::exchange(m_isInitialized, true))
        co_return;
    try {
        PushMessaging& messaging = component<PushMessaging>();
        co_await messaging.requestPermission();
        m_foregroundSubscription = messaging.foregroundMessages.listen(showMessage);
        m_tokenRefreshSubscription = messaging.tokenRefreshes.listen(action(&PushRegistration::registerToken));
        co_await syncToken();
    } catch (const Failure& failure) {
        report(failure);
    }
}

Task<> PushRegistration::syncToken() {
    co_await registerToken(co_await pushTokenOfUser());
}

Task<> PushRegistration::registerToken(QString pushToken) {
    co_await ApiService::registerDevicePushToken(pushToken);
}

Task<> PushRegistration::removeToken() {
    co_await ApiService::unregisterDevicePushToken(co_await pushTokenOfUser());
}
