#include "journeys/journey.h"

#include "services/backend/api_service.h"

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

void Journey::startSignedIn() {
    start();
    const sandbox::Account& buyer = market.buyer();
    ApiService::setAccessToken(buyer.token());
    Session& session = *home().session;
    session.isLoggedIn = true;
    session.accessToken = buyer.token();
    session.currentUser = buyer.profile;
    session.userUsername = buyer.username();
    session.userName = buyer.profile["name"].textOr();
    session.userEmail = buyer.profile["email"].textOr();
    session.changed();
    session.signedIn.send();
    settle();
}

MyHomePageState& Journey::home() const {
    return static_cast<MyApp&>(window()).home();
}
