#include "host/components/unavailable.h"

namespace {

template <typename T = void>
Task<T> failWith(Failure failure) {
    const Completer<T> outcome;
    outcome.fail(std::move(failure));
    return outcome.task();
}

Failure unavailable(const QString& what) {
    return Failure{what + " is not available on this computer", Failure::Kind::Unavailable};
}

} // namespace

Task<bool> UnavailableBiometrics::authenticate(QString) {
    return failWith<bool>(unavailable("Biometric authentication"));
}

Task<bool> UnavailablePushMessaging::requestPermission() {
    return failWith<bool>(unavailable("Push messaging"));
}

Task<std::optional<QString>> UnavailablePushMessaging::getToken() {
    return failWith<std::optional<QString>>(unavailable("Push messaging"));
}

Task<> UnavailablePaymentSheet::prepare(Setup) {
    if (!m_hasKey)
        return failWith(Failure{"The payment service has no publishable key configured", Failure::Kind::Platform});
    return failWith(unavailable("The payment sheet"));
}

Task<> UnavailablePaymentSheet::present() {
    return failWith(unavailable("The payment sheet"));
}
