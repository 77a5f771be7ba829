#include "sandbox/routes.h"

namespace sandbox {

void addGroupRoutes(Server& server, Marketplace& market) {
    server.route("GET /api/groups",
        [&market](const Request& request) { return Reply::ok({{"groups", market.signedIn(request).groups}}); });

    server.route("POST /api/groups/*/approvals", [&market](const Request& request) {
        Account& account = market.signedIn(request);
        const Json groupId = request.parameters[0].toLongLong();
        if (std::ranges::none_of(account.groups, [&](const Json& group) { return group["id"] == groupId; }))
            return Reply::refusal(403, "You are not a member of this group");
        account.approvalRequests.push_back(request.json.merged({{"group_id", groupId}, {"status", "pending"}}));
        return Reply::ok();
    });
}

} // namespace sandbox
