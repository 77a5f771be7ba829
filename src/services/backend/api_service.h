#pragma once

#include "platform/task.h"
#include "toolkit/json.h"

/// The backend's operations, one for each endpoint. Nothing is retried, cached or stored.
///
/// Unless its comment says otherwise an operation is *raising*: it gives the reply object of a 200, and fails with the
/// backend's message on another status, or as the network or an unreadable reply made it fail. A 200 may still hold
/// "success" false. The other styles:
/// - *any status*: the reply object whatever the status, so its "success" decides. Other failures are raised.
/// - *failure reply*: never fails; what went wrong comes as {"success": false, "message": text}.
/// - *neutral default*: a fixed value stands in for a failure.
///
/// An operation that needs the held token sends nothing without one. One that takes a token sends it untested.
namespace ApiService {

using OptionalText = std::optional<QString>;

// ---- The session. The token lives in memory only.

OptionalText getToken();
/// Starts a new session, which voids the profile and order replies that are under way.
void saveTokenForLogin(const QString& token);
/// The same as saveTokenForLogin().
void setAccessToken(const QString& token);
/// Holds a token without starting a new session.
void saveToken(const QString& token);
/// Ends the session.
void clearToken();
/// Changes with every sign-in and sign-out; a reply that arrives under another id belongs to someone who has left.
int currentSessionId();
/// Without a held token, takes up the one stored on this device, past the biometric prompt: screens ask the
/// session instead. Never fails.
Task<bool> isLoggedInAsync();
/// The name that the held token claims. Its signature is not checked.
OptionalText currentUsername();

// ---- Catalogue, favourites and cart

/// An object with "products". A refusal's status code stands in the failure's text.
Task<Json> getProducts();
Task<Json> getProduct(qint64 productId);
Task<Json> incrementProductView(qint64 productId);
/// These two send the same request, which flips the mark.
Task<Json> addToFavorites(qint64 productId);
Task<Json> removeFromFavorites(qint64 productId);
Task<Json> getCart();
Task<Json> getCartSummary();
Task<Json> addToCart(qint64 productId, qint64 variantIdx, double quantity);
Task<Json> updateCartQuantity(qint64 productId, qint64 quantity, qint64 variantIdx);
/// From the cart of the given token, or else of the held one.
Task<Json> removeFromCart(qint64 productId, qint64 variantIdx, OptionalText token = {});
Task<Json> clearCart();

// ---- Sign-in, registration and passwords. An accepted reply with an "accessToken" starts a new session.

struct Registration {
    QString name;
    QString email;
    QString password;
    QString family;
    OptionalText phone;
    QString address;
    QString username;
    OptionalText birthdate; ///< As 1990-01-31.
    OptionalText companyName;
    OptionalText companyWebsite;
    OptionalText companyDescription;
    QString businessSize;
    QString country;
    QString taxId;
    OptionalText profileImage; ///< A data URL.
};

/// When a two-factor code is due, gives a challenge with "requiresTwoFactor" true and no token in place of the reply.
Task<Json> login(QString identifier, QString password);
Task<Json> verify2FA(QString username, QString code);
Task<Json> sendLoginEmailCode(QString username);
/// Also fails for a 200 without "success" true.
Task<Json> verifyLoginEmailCode(QString username, QString code);
Task<Json> registerUser(Registration registration);
Task<Json> verifyEmail(QString code, QString email);
Task<Json> resendVerificationCode(QString email);
/// Asks for the name trimmed and in lower case; a blank one is not "available".
Task<Json> checkUsernameAvailability(QString username);
/// Failure reply.
Task<Json> requestPasswordReset(QString email);
/// Failure reply.
Task<Json> resetPassword(QString code, QString email, QString newPassword);
Task<Json> changePassword(QString token, QString currentPassword, QString newPassword);

// ---- Profile, account, follows and push tokens

/// Only what is given is sent.
struct ProfileUpdate {
    OptionalText username;
    OptionalText name;
    OptionalText email;
    OptionalText phone;
    OptionalText birthdate;    ///< As 1990-01-31.
    OptionalText profileImage; ///< A data URL.
    OptionalText address;
    OptionalText street;
    OptionalText houseNumber;
    OptionalText postalCode;
    OptionalText city;
    OptionalText country;
    OptionalText businessName;
    OptionalText businessDescription;
    OptionalText businessSize;
    OptionalText businessCountry;
};

/// Nothing when the session changed during the wait. A token that the backend refuses fails as SignedOut.
Task<std::optional<Json>> getUserProfile();
/// The profile record of a token that is not held yet; nothing when the backend rejects the token.
/// Fails when the backend gives no verdict.
Task<std::optional<Json>> getUserOfToken(QString token);
Task<Json> updateUserProfile(ProfileUpdate update);
Task<Json> updateUserSettings(Json settings);
Task<Json> save2FACode(QString code);
Task<Json> disable2FA();
/// Failure reply. Success ends the session.
Task<Json> deleteAccount(QString password);
Task<Json> getFavorites();
/// "success" is false when the backend lacks the feature or sends no list. A refusal's status code stands in the
/// failure's text.
Task<Json> getFollowedUsers();
Task<Json> followUser(QString username);
Task<Json> unfollowUser(QString username);
/// Neutral default: nothing.
Task<std::optional<Json>> getUserByUsername(QString username);
/// Neutral default: false, also without a token.
Task<bool> registerDevicePushToken(QString pushToken);
/// Neutral default: false, also without a token.
Task<bool> unregisterDevicePushToken(QString pushToken);

// ---- Addresses

struct Address {
    QString address; ///< All of it in one line.
    OptionalText country;
    bool isSelected = false;
    double lat = 0;
    double lng = 0;
    QString street;
    OptionalText houseNumber;
    OptionalText zipCode;
    QString city;
};

/// Fails without a token; else neutral default: an empty list.
Task<Json::Array> getUserAddresses();
Task<Json> getAddresses(QString token);
Task<Json> addAddress(QString token, Address address);
Task<Json> updateAddress(QString token, qint64 addressId, Address address);
Task<Json> deleteAddress(QString token, qint64 addressId);
Task<Json> setMainAddress(QString token, qint64 addressId);

// ---- Orders

/// Also fails when the session changed during the wait.
Task<Json> getUserOrders();
Task<Json> getOrder(qint64 orderId);
/// A failure keeps the kind of its cause, which tells a refusal from an order that may have arrived.
Task<Json> createOrder(Json order, QString token);
/// Never fails.
Task<> sendOrderNotification(QString token, QString orderId, QString productName, double totalAmount);
/// Raising, but rate limiting gives a failure reply.
Task<Json> syncOrderStatusesWithStripe();
/// Its finished answer or a refusal; a reply lost, late, unfinished or unreadable is raised with its kind, after
/// which the receipt may have been confirmed.
Task<Json> markOrderAsReceived(qint64 orderId);
/// A refusal, and a request that is not sent, give a failure reply; a lost reply or an unfinished answer is raised
/// as `selectDriverDirectly` does: the order may have been cancelled.
Task<Json> closeOrder(qint64 orderId);
/// Any status. The id is the order record's, a number or a text.
Task<Json> payBuyerWaitingCharges(Json orderId);
Task<QByteArray> downloadInvoicePdf(qint64 orderId);
/// Failure reply.
Task<Json> sendInvoiceEmail(qint64 orderId);
Task<Json> getReviewStatus(qint64 orderId);
/// The recipient is "driver" or "seller".
Task<Json> sendMessage(QString message, qint64 orderId, QString recipientType);

// ---- Transport. Any status and failure reply, except for the last two.

struct AuctionOptions {
    int durationMinutes = 60;
    std::optional<double> maxBidPrice;
    std::optional<double> autoAcceptThreshold;
    bool quiboAiEnabled = false;
    std::optional<int> minBids;
};

struct DriverSelection {
    qint64 driverId = 0;
    std::optional<qint64> sectionIndex;
    std::optional<double> shippingAmount;
    std::optional<double> splitRemainingQuantity; ///< What stays behind for another vehicle.
    OptionalText splitUnit;
};

struct OrderSplit {
    qint64 sectionIndex = 0;
    QString splitUnit;
    double overflowQuantity = 0;
    double sectionCapacity = 0;
};

/// These four change what the order's shipping is: a refusal, and a request that is not sent, give a failure reply;
/// a lost reply, a 5xx or an unfinished answer is raised behind the network prefix, with its kind kept.
Task<Json> startDriverAuction(qint64 orderId, AuctionOptions options = {});
Task<Json> getOrderAuction(qint64 orderId);
/// For these two, an auction that is gone already counts as success.
Task<Json> cancelDriverAuction(qint64 orderId);
Task<Json> resetDriverAuction(qint64 orderId);
/// These two take the ids as the records hold them: integers, or texts of integers.
/// Raises a lost reply and a failure of the backend (5xx), after which the bid may have been accepted and its
/// shipping charged; gives any other answer, and the client's own refusals, as a reply.
Task<Json> acceptDriverBid(Json orderId, Json bidId);
Task<Json> getShippingInfo(Json orderId, Json bidId);
Task<Json> quiboAiPickBestDriver(qint64 orderId);
Task<Json> getAvailableDrivers(qint64 orderId, double radiusKm, bool includeOccupied = false);
/// Raises a lost reply and a failure of the backend (5xx) as `acceptDriverBid` does.
Task<Json> selectDriverDirectly(qint64 orderId, DriverSelection selection);
/// The same: a split may have been made whatever became of its reply.
Task<Json> splitAuctionOrder(qint64 auctionId, OrderSplit split);
/// Switches the delivery service *off* for the order. Read as the start of an auction is.
Task<Json> setKordanoEnabled(qint64 orderId);
/// Raising.
Task<Json> getDriverLocation(qint64 orderId);
/// Any status. The id is the order record's, a number or a text.
Task<Json> chargeShippingPayment(Json orderId, QString paymentType, OptionalText sellerUsername);

// ---- Card payments and saved methods

struct Card {
    QString number;
    QString cardholderName;
    QString securityCode;
    int expiryMonth = 0;
    int expiryYear = 0; ///< Four digits.
};

struct SepaAccount {
    QString accountHolderName;
    OptionalText bankName;
    QString iban;
};

struct AchAccount {
    QString accountHolderName;
    QString accountNumber;
    QString routingNumber;       ///< For a wire account, the SWIFT code.
    QString paymentType = "ach"; ///< Or "wire".
};

/// The payment intent. Also fails without "success" true; a failure keeps the kind of its cause.
Task<Json> createStripePayment(Json request, QString token);
/// The reply of a finished answer to the same request, whatever its "success" says: a finished reply that says no may
/// have come after the intent was made, which `createStripePayment` cannot tell from a refusal (a 4xx).
Task<Json> answerPaymentIntent(Json request, QString token);
/// The intent in such a reply; fails as `createStripePayment` does when the reply does not say "success" true.
Json paymentIntentOf(const Json& reply);
/// A refusal gives an empty list, unless it is the token that was refused.
Task<Json::Array> getPaymentMethods();
/// The first list that one of two endpoints delivers. Refusals give an empty list.
Task<Json::Array> getUserPaymentMethods();
/// Any status. A refused card is offered to a second endpoint.
Task<Json> saveCard(Card card);
/// Any status.
Task<Json> saveSepaAccount(SepaAccount account);
/// Any status.
Task<Json> saveAchAccount(AchAccount account);
/// Any status.
Task<Json> saveWiseAccount(QString accountHolderName, QString email);
/// A refusal gives an empty list, unless it is the token that was refused.
Task<Json::Array> getSavedCards(QString token);
/// Fails without a token; else neutral default: an empty list.
Task<Json::Array> getTransactions();

// ---- Wallet and default methods. All fail without a token.

/// Only what is given is changed.
struct PaymentDefaults {
    OptionalText defaultProduct;
    OptionalText defaultShipping;
};

/// Any status, and a failure reply with "error" in place of "message".
Task<Json> getWallet();
/// Any status.
Task<Json> topUpWallet(double amount, OptionalText paymentMethodId);
/// Any status.
Task<Json> payFromWallet(double amount);
/// Neutral default: "success" false, and "card" for both.
Task<Json> getPaymentDefaults();
/// Any status.
Task<Json> setPaymentDefaults(PaymentDefaults defaults);
/// The PDF of a wallet movement. Fails with the backend's words when it sends anything else.
Task<QByteArray> downloadWalletReceipt(QString transactionId);

// ---- Payment terms and business verification

struct VirtualAccountRequest {
    QString paymentType; ///< "sepa" or "ach".
    QString businessName;
    QString businessEmail;
    QString country;
};

struct BusinessVerificationRequest {
    QString businessName;
    QString taxId;
    QString street;
    QString houseNumber;
    QString postalCode;
    QString city;
    QString country; ///< Its code.
    QString businessPhone;
    QString businessEmail;
    QString dunsNumber;
};

/// All but the name and the country may be empty.
struct RegistryCheckRequest {
    QString businessName;
    QString taxId;
    QString postalCode;
    QString city;
    QString country; ///< Its code.
    QString dunsNumber;
};

struct PaymentReminderRequest {
    QString orderId;
    QString customerEmail;
    QString businessName;
    double totalAmount = 0;
    QDateTime dueDate;
    QDateTime reminderDate;
};

/// Fails without a token; else neutral default: "success" and "enabled" false.
Task<Json> getPaymentTermsStatus();
/// Also fails without "success" true.
Task<Json> generateVirtualAccount(QString token, VirtualAccountRequest request);
/// Failure reply, with "eligible" false and "status" "error".
Task<Json> checkBusinessEligibility(QString token, QString taxId, QString businessPhone);
/// Failure reply.
Task<Json> submitBusinessVerification(QString token, BusinessVerificationRequest request);
/// Neutral default: "confidence" is "not_found" after a refusal and "unavailable" after any other failure.
Task<Json> verifyBusinessRealtime(RegistryCheckRequest request);
/// Neutral default: "success" true and nothing used of the standard limit.
Task<Json> getMonthlyPaymentTermsUsage(QString token);
/// Never fails.
Task<> schedulePaymentReminder(QString token, PaymentReminderRequest request);

// ---- Groups and purchase approvals. All are any status and failure reply.

struct PurchaseApprovalRequest {
    Json::Array cartItems;
    Json shippingAddress; ///< Null when there is none.
    double shippingCost = 0;
    double totalAmount = 0;
};

Task<Json> getGroups();
Task<Json> createGroup(QString name, OptionalText description);
Task<Json> joinGroupByCode(QString inviteCode);
Task<Json> leaveGroup(qint64 groupId);
Task<Json> deleteGroup(qint64 groupId);
Task<Json> requestPurchaseApproval(qint64 groupId, PurchaseApprovalRequest request);
Task<Json> getPendingApprovals();
/// The status is "approved" or "rejected". As a request that moves money, it gives a failure reply only when it was
/// not sent; a reply that does not tell, or none, is raised as a failure whose outcome is open.
Task<Json> processPurchaseApproval(qint64 groupId, qint64 approvalId, QString status);

} // namespace ApiService
