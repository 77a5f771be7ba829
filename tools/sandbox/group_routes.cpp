#include "sandbox/routes.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace sandbox {
namespace {

using Group = Marketplace::Group;

QString now() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

/// Eight letters and digits that are hard to mistake for one another.
QString newInviteCode() {
    static constexpr char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString code;
    for (int index = 0; index < 8; ++index)
        code += QChar(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet) - 1)]);
    return code;
}

void seed(Marketplace& market) {
    // Three colleagues of the member who do not sign in here.
    market.groups.push_back({
        .record = {{"id", market.nextGroupId++}, {"name", "Spreeküche Canteens"},
            {"description", "Four canteens in Treptow and Köpenick"}, {"invite_code", "SPREE4K8"},
            {"created_at", "2025-02-03T08:15:00Z"}, {"image_url", nullptr}},
        .owner = groupOwner.username,
        .members = {groupMember.username, "lea.koch", "tom.berger", "ana.wolf"},
    });
}

bool belongsTo(const Group& group, const QString& username) {
    return group.owner == username || group.members.contains(username);
}

Group* groupOf(Marketplace& market, const QString& username) {
    const auto found =
        std::ranges::find_if(market.groups, [&](const Group& group) { return belongsTo(group, username); });
    return found == market.groups.end() ? nullptr : &*found;
}

Group& groupById(Marketplace& market, const QString& id) {
    const auto found =
        std::ranges::find_if(market.groups, [&](const Group& group) { return group.record["id"].textOr() == id; });
    if (found == market.groups.end())
        throw Reply::refusal(404, "Group not found");
    return *found;
}

/// Every approval request of the group's members, with the account that filed it.
std::vector<std::pair<Account*, Json*>> requestsOf(Marketplace& market, const Group& group) {
    std::vector<std::pair<Account*, Json*>> requests;
    for (Account& account : market.accounts) {
        for (Json& request : account.approvalRequests) {
            if (request["group_id"] == group.record["id"])
                requests.emplace_back(&account, &request);
        }
    }
    return requests;
}

qint64 pendingCount(Marketplace& market, const Group& group) {
    return std::ranges::count_if(requestsOf(market, group),
        [](const auto& request) { return (*request.second)["status"] == "pending"; });
}

/// The group as its owner or a member sees it.
Json recordFor(Marketplace& market, const Group& group, const QString& username) {
    const bool isOwner = group.owner == username;
    Json record = group.record.merged({
        {"owner_username", group.owner},
        {"my_role", isOwner ? "admin" : "member"},
        {"member_count", group.members.size() + 1},
        {"pending_approvals", isOwner ? pendingCount(market, group) : 0},
        {"i_require_approval", !isOwner && group.requiresApproval ? 1 : 0},
        {"i_can_approve", isOwner ? 1 : 0},
        {"require_approval_for_all", group.requiresApproval ? 1 : 0},
        {"approval_threshold", nullptr},
    });
    if (!isOwner)
        record.remove("invite_code");
    return record;
}

/// So that the group chat can be opened from the group sheet.
void openChatOf(Marketplace& market, const Group& group) {
    const QString key = "group:" + group.record["id"].textOr();
    auto& threads = market.chats.threads;
    auto found = std::ranges::find(threads, key, &ChatStore::Thread::groupKey);
    if (found == threads.end()) {
        threads.push_back({.groupKey = key, .type = "group"});
        found = threads.end() - 1;
    }
    found->groupName = group.record["name"].textOr();
    found->members = QStringList{group.owner} + group.members;
}

void closeChatOf(Marketplace& market, const Group& group) {
    std::erase_if(market.chats.threads,
        [key = "group:" + group.record["id"].textOr()](const ChatStore::Thread& thread) {
            return thread.groupKey == key;
        });
}

void refuseWhileInAGroup(Marketplace& market, const QString& username) {
    if (groupOf(market, username))
        throw Reply::refusal(409, "You already belong to a group");
}

} // namespace

void addGroupRoutes(Server& server, Marketplace& market) {
    seed(market);
    for (const Group& group : market.groups)
        openChatOf(market, group);

    server.route("GET /api/groups", [&market](const Request& request) {
        const QString username = market.signedIn(request).username();
        Json::Array groups;
        if (const Group* group = groupOf(market, username))
            groups.push_back(recordFor(market, *group, username));
        return Reply::ok({{"groups", groups}});
    });

    server.route("POST /api/groups/join-by-code", [&market](const Request& request) {
        const QString username = market.signedIn(request).username();
        refuseWhileInAGroup(market, username);
        const QString code = request.json["invite_code"].textOr().trimmed();
        const auto found = std::ranges::find_if(market.groups,
            [&](const Group& group) { return !code.isEmpty() && group.record["invite_code"] == code; });
        if (found == market.groups.end())
            return Reply::refusal(404, "No group has this invite code");
        found->members.append(username);
        openChatOf(market, *found);
        return Reply::ok({{"message", "Welcome to " + found->record["name"].textOr()}});
    });

    server.route("POST /api/groups", [&market](const Request& request) {
        const QString username = market.signedIn(request).username();
        const QString name = request.json["name"].textOr().trimmed();
        if (name.isEmpty())
            return Reply::refusal(400, "A group needs a name");
        refuseWhileInAGroup(market, username);
        market.groups.push_back({
            .record = {{"id", market.nextGroupId++}, {"name", name}, {"description", request.json["description"]},
                {"invite_code", newInviteCode()}, {"created_at", now()}, {"image_url", request.json["image_url"]}},
            .owner = username,
        });
        openChatOf(market, market.groups.back());
        return Reply::ok({{"group", recordFor(market, market.groups.back(), username)}});
    });

    server.route("DELETE /api/groups/*", [&market](const Request& request) {
        const QString username = market.signedIn(request).username();
        Group& group = groupById(market, request.parameters[0]);
        if (group.owner != username)
            return Reply::refusal(403, "Only the owner can delete the group");
        if (pendingCount(market, group) > 0)
            return Reply::refusal(409, "Decide on the waiting purchases before deleting the group");
        closeChatOf(market, group);
        std::erase_if(market.groups, [&](const Group& each) { return &each == &group; });
        return Reply::ok({{"message", "Group deleted"}});
    });

    server.route("POST /api/groups/*/leave", [&market](const Request& request) {
        const QString username = market.signedIn(request).username();
        Group& group = groupById(market, request.parameters[0]);
        if (group.owner == username)
            return Reply::refusal(403, "The owner cannot leave the group; delete it instead");
        if (!group.members.removeOne(username))
            return Reply::refusal(403, "You are not a member of this group");
        openChatOf(market, group);
        return Reply::ok({{"message", "You have left the group"}});
    });

    server.route("POST /api/groups/*/approvals", [&market](const Request& request) {
        Account& account = market.signedIn(request);
        Group& group = groupById(market, request.parameters[0]);
        if (!group.members.contains(account.username()))
            return Reply::refusal(403, "You are not a member of this group");
        account.approvalRequests.push_back(request.json.merged({
            {"id", market.nextApprovalId++},
            {"group_id", group.record["id"]},
            {"requester_username", account.username()},
            {"requester_firstname", account.profile["firstname"]},
            {"requester_lastname", account.profile["lastname"]},
            {"status", "pending"},
            {"created_at", now()},
        }));
        return Reply::ok();
    });

    server.route("GET /api/groups/my-pending-approvals", [&market](const Request& request) {
        const QString username = market.signedIn(request).username();
        Json::Array approvals;
        if (const Group* group = groupOf(market, username); group && group->owner == username) {
            for (const auto& [account, approval] : requestsOf(market, *group)) {
                if ((*approval)["status"] == "pending")
                    approvals.push_back(*approval);
            }
        }
        return Reply::ok({{"approvals", approvals}});
    });

    server.route("PUT /api/groups/*/approvals/*", [&market](const Request& request) {
        const QString username = market.signedIn(request).username();
        Group& group = groupById(market, request.parameters[0]);
        if (group.owner != username)
            return Reply::refusal(403, "Only the owner decides on purchases");
        const QString status = request.json["status"].textOr();
        if (status != "approved" && status != "rejected")
            return Reply::refusal(400, "A decision is approved or rejected");
        for (const auto& [account, approval] : requestsOf(market, group)) {
            if ((*approval)["id"].textOr() != request.parameters[1])
                continue;
            // A decision stands: a second one, sent twice by mistake, changes nothing.
            if ((*approval)["status"] != "pending")
                return Reply::refusal(409, "This purchase has been decided already");
            approval->set("status", status).set("decided_at", now());
            return Reply::ok({{"message", status == "approved" ? "Purchase approved" : "Purchase rejected"}});
        }
        return Reply::refusal(404, "Approval not found");
    });
}

} // namespace sandbox
