#pragma once

#include "sandbox/chat_store.h"
#include "sandbox/server.h"

#include <list>

namespace sandbox {

struct Credentials {
    const char* username;
    const char* email;
    const char* password;
    const char* twoFactorCode = nullptr;
};

/// A business in Berlin with two addresses, a saved card, a saved SEPA account and money in its wallet.
inline constexpr Credentials demoBuyer{"demo", "demo@tilvana.example", "harvest2day"};
/// Signs in with a second step, and has saved nothing yet.
inline constexpr Credentials twoFactorBuyer{"secure", "secure@tilvana.example", "harvest2day", "24681357"};
/// Belongs to a group whose owner has to approve every purchase.
inline constexpr Credentials groupMember{"member", "member@tilvana.example", "harvest2day"};
/// Owns that group, and decides on the member's purchases.
inline constexpr Credentials groupOwner{"owner", "owner@tilvana.example", "harvest2day"};

/// Every other card is charged.
inline constexpr char declinedCardNumber[] = "4000 0000 0000 0002";
/// Every other business gets payment terms at once.
inline constexpr char rejectedBusinessName[] = "Rejected Ltd";
inline constexpr char pendingBusinessName[] = "Pending Ltd";
/// The registries know these two only in part, and cannot be reached for the third. All three are approved after.
inline constexpr char smallBusinessName[] = "Small Farm";
inline constexpr char vagueBusinessName[] = "Vague Ltd";
inline constexpr char unlistedBusinessName[] = "Offline Ltd";

struct CartLine {
    qint64 productId = 0;
    qint64 variantIdx = 0;
    double quantity = 0;
};

/// A buyer or a seller. Its records are kept as they go over the wire.
struct Account {
    Json profile;
    /// Nobody can sign in to an account without one.
    QString password;
    Json settings = Json::object();
    Json::Array addresses;
    Json::Array paymentMethods;
    double walletBalance = 0;
    /// Newest first.
    Json::Array walletTransactions;
    QList<qint64> favoriteIds;
    QStringList followedUsernames;
    std::vector<CartLine> cart;
    /// Each "wallet", a kind of method ("card", "sepa", "ach", "wire") or the "id" of a saved one.
    Json paymentDefaults = {{"default_payment_product", "card"}, {"default_payment_shipping", "card"}};
    /// The amounts that were taken from a card, a bank account or the wallet, oldest first.
    QList<double> charges;
    /// Oldest first: what the client sent, with an "id" and "created_at".
    Json::Array orders;
    /// Seeded before the sandbox started, oldest first; listed before those of `orders`.
    Json::Array pastOrders;
    /// Oldest first: what the client sent, with an "id", the requester's names and a "status".
    Json::Array approvalRequests;
    /// Null until a business is approved for payment terms.
    Json verifiedBusiness;

    QString username() const { return profile["username"].textOr(); }
    /// Every order of the buyer, as the orders list shows them: `pastOrders`, then `orders`.
    Json::Array allOrders() const;
    /// Made of the profile alone, so it outlasts a restart of the sandbox.
    QString token() const;
};

/// A transport auction of one order. Its bids arrive one after the other once it has started.
struct TransportAuction {
    Json record;
    /// Each with "arrives_after", in seconds from the start; only those that have arrived are listed.
    Json::Array bids;
    QDateTime startedAt;
};

/// A code that a real backend would have e-mailed.
struct Mail {
    QString to;
    QString subject;
    QString code;
};

/// The backend's data, seeded, and the routes that serve it. A test reads and changes it between requests.
class Marketplace {
public:
    /// The server has been started, since products carry the address of their picture, and outlives this object.
    explicit Marketplace(Server& server);
    ~Marketplace();
    Q_DISABLE_COPY_MOVE(Marketplace)

    Account& buyer() { return account(demoBuyer.username); }
    /// By user name or e-mail address, in any case.
    Account* findAccount(const QString& identifier);

    // These throw the refusal that a route answers with.
    Account& account(const QString& identifier);
    /// The account of the request's bearer token.
    Account& signedIn(const Request& request);
    Json& product(qint64 id);
    /// The number of a new order, of any account: after the highest there is, so that new orders follow the seeded
    /// ones and none takes the number of another.
    qint64 nextOrderId() const;

    std::list<Account> accounts;
    Json::Array products;
    /// Those whose code has not been used, oldest first.
    std::vector<Mail> mails;
    std::function<void(const Mail&)> onMail;
    /// Conversations between the accounts, with drivers and in groups; seeded by the chat routes.
    ChatStore chats;
    /// By order id; kept by the transport routes, with what they accepted and charged, for the tests to count.
    std::map<qint64, TransportAuction> auctions;
    std::map<qint64, int> acceptedBids;
    std::map<qint64, int> shippingCharges;

    /// A company group: its record as the backend keeps it, and who is in it.
    struct Group {
        /// "id", "name", "description", "invite_code", "created_at" and "image_url".
        Json record;
        QString owner;
        QStringList members;
        /// Whether the members' purchases wait for the owner.
        bool requiresApproval = true;
    };
    /// Seeded by the group routes.
    std::vector<Group> groups;
    qint64 nextGroupId = 1;
    qint64 nextApprovalId = 1;

private:
    Server& m_server;
};

} // namespace sandbox
