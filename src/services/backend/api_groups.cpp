#include "services/backend/api_replies.h"

namespace ApiService {
namespace {

Task<Json> change(Http::Method method, const Path& path, const Json& body = noBody) {
    return orFailureReply({method, path, bearerRequired(), body, standardTimeout});
}

/// Both lists carry their members, with their pictures.
Task<Json> readUncached(const char* path) {
    Call call = listing({Get, path, bearerRequired(), noBody, standardTimeout});
    call.headers.push_back({"Cache-Control", "no-cache, no-store"});
    call.headers.push_back({"Pragma", "no-cache"});
    return orFailureReply(call);
}

} // namespace

Task<Json> getGroups() {
    return readUncached("/groups");
}

Task<Json> createGroup(QString name, OptionalText description) {
    const Json body{{"name", name}, {"description", description}, {"image_url", nullptr}};
    return orFailureReply({Post, "/groups", bearerRequired(), body, 30s});
}

Task<Json> joinGroupByCode(QString inviteCode) {
    return change(Post, "/groups/join-by-code", {{"invite_code", inviteCode}});
}

Task<Json> leaveGroup(qint64 groupId) {
    return change(Post, {"/groups/{}/leave", groupId});
}

Task<Json> deleteGroup(qint64 groupId) {
    return change(Delete, {"/groups/{}", groupId});
}

Task<Json> requestPurchaseApproval(qint64 groupId, PurchaseApprovalRequest request) {
    const Json body = withoutNulls({
        {"cart_items", request.cartItems},
        {"total_amount", request.totalAmount},
        {"shipping_cost", request.shippingCost},
        {"shipping_address", request.shippingAddress},
    });
    // The owner is asked for the purchase: a request whose reply is lost may have reached him.
    return chargingOrFailureReply({Post, {"/groups/{}/approvals", groupId}, bearerRequired(), body, standardTimeout});
}

Task<Json> getPendingApprovals() {
    return readUncached("/groups/my-pending-approvals");
}

Task<Json> processPurchaseApproval(qint64 groupId, qint64 approvalId, QString status) {
    // The owner's decision lets a member's purchase go ahead or stops it: a reply that is not the finished answer (a
    // 202, a 204, a redirect, a 5xx) or one that is lost may come after the group recorded it.
    return chargingOrFailureReply({Put, {"/groups/{}/approvals/{}", groupId, approvalId}, bearerRequired(),
        {{"status", status}}, standardTimeout});
}

} // namespace ApiService
