#include "sandbox/marketplace.h"

#include "sandbox/firebase_routes.h"
#include "sandbox/routes.h"
#include "sandbox/seed.h"

#include <QCryptographicHash>

#include <algorithm>

namespace sandbox {
namespace {

constexpr auto base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

/// A checksum where a real backend signs: the sandbox has nothing to protect, but refuses a damaged token.
QString tokenOf(const Json& claims) {
    const QByteArray content =
        Json{{"typ", "JWT"}}.dump().toBase64(base64Url) + '.' + claims.dump().toBase64(base64Url);
    return content + '.' + QCryptographicHash::hash(content, QCryptographicHash::Sha256).toBase64(base64Url);
}

} // namespace

Json::Array Account::allOrders() const {
    Json::Array all = pastOrders;
    all.insert(all.end(), orders.begin(), orders.end());
    return all;
}

QString Account::token() const {
    return tokenOf({{"id", profile["id"]}, {"username", username()}});
}

Marketplace::Marketplace(Server& server)
    : accounts(seedAccounts()), products(seedProducts(server.url())), m_server(server) {
    addAccountRoutes(server, *this);
    addAddressRoutes(server, *this);
    addAssistantRoutes(server, *this);
    addAuthRoutes(server, *this);
    addCartRoutes(server, *this);
    addChatRoutes(server, *this);
    addDriverRoutes(server, *this);
    addFirebaseRoutes(server);
    addGeocoderRoutes(server);
    addGroupRoutes(server, *this);
    addLiveLocationRoutes(server, *this);
    addOrderRoutes(server, *this);
    addPaymentRoutes(server, *this);
    addProductRoutes(server, *this);
    addTermsRoutes(server, *this);
    addTileRoutes(server);
    addTransportRoutes(server, *this);
    addUserRoutes(server, *this);
    addWalletRoutes(server, *this);
}

Marketplace::~Marketplace() {
    m_server.clearRoutes();
}

Account* Marketplace::findAccount(const QString& identifier) {
    for (Account& account : accounts) {
        if (QStringList{account.username(), account.profile["email"].textOr()}.contains(identifier,
                Qt::CaseInsensitive))
            return &account;
    }
    return nullptr;
}

Account& Marketplace::account(const QString& identifier) {
    if (Account* found = findAccount(identifier))
        return *found;
    throw Reply::refusal(404, "User not found");
}

Account& Marketplace::signedIn(const Request& request) {
    const QString authorization = request.headers.value("authorization");
    const Json claims = Json::tryParse(QByteArray::fromBase64(authorization.section('.', 1, 1).toLatin1(), base64Url));
    if (authorization == "Bearer " + tokenOf(claims)) {
        // By id, so that a change of user name signs nobody out.
        for (Account& account : accounts) {
            if (account.profile["id"] == claims["id"])
                return account;
        }
    }
    throw Reply::refusal(401, "Please sign in");
}

qint64 Marketplace::nextOrderId() const {
    qint64 highest = 1000;
    for (const Account& account : accounts) {
        for (const Json::Array* orders : {&account.pastOrders, &account.orders}) {
            for (const Json& order : *orders)
                highest = std::max(highest, order["id"].toInteger().value_or(0));
        }
    }
    return highest + 1;
}

Json& Marketplace::product(qint64 id) {
    const auto found = std::ranges::find(products, Json(id), [](const Json& product) { return product["id"]; });
    if (found == products.end())
        throw Reply::refusal(404, "Product not found");
    return *found;
}

} // namespace sandbox
