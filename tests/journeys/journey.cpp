#include "journeys/journey.h"

#include "services/backend/api_service.h"
#include "services/backend/device_storage.h"

Journey::Journey() {
    QLocale::setDefault(QLocale{"en_US"});
}

Journey::~Journey() {
    closeWindow();
    ApiService::clearToken();
}

void Journey::start() {
    closeWindow();
    ApiService::clearToken();
    show(std::make_unique<MyApp>(), {1800, 1200});
    advance(2s);
}

void Journey::storeSignIn(const QString& token) {
    await(DeviceStorage::setString("access_token", token));
    DeviceStorage::setBool("auto_login_enabled", true);
}

void Journey::startSignedIn() {
    storeSignIn(market.buyer().token());
    start();
}

void Journey::showCardOf(const QString& product) {
    const Catalogue& catalogue = *home().catalogue;
    while (findAll(product).isEmpty() && catalogue.visibleProductCount() < std::ssize(catalogue.filteredProducts())) {
        const auto remaining = std::ssize(catalogue.filteredProducts()) - catalogue.visibleProductCount();
        tap(QString{"Show more (%1 remaining)"}.arg(remaining));
    }
}

MyHomePageState& Journey::home() const {
    return static_cast<MyApp&>(window()).home();
}
