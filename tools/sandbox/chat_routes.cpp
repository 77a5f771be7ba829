#include "sandbox/routes.h"
#include "sandbox/seed.h"
#include "sandbox/sellers.h"

#include <QDateTime>

namespace sandbox {
namespace {

using Thread = ChatStore::Thread;

/// People whom the chat knows but who cannot sign in: drivers and the delivery service.
struct Contact {
    const char* username;
    const char* name;
    const char* role;
};

constexpr Contact driver{"fahrer_lukas", "Lukas Brenner", "driver"};
constexpr Contact delivery{"kordano", "Kordano Delivery", "driver"};
constexpr char chatGroupKey[] = "group:7";
constexpr char chatGroupName[] = "Berlin Buyers' Circle";

QString minutesAgo(qint64 minutes) {
    return QDateTime::currentDateTimeUtc().addSecs(-60 * minutes).toString(Qt::ISODate);
}

Json message(ChatStore& chats, const QString& sender, const QString& content, const QString& time,
    const QString& type = "text", const QString& fileUrl = {}) {
    Json record{{"id", chats.nextId++}, {"sender_id", sender}, {"content", content}, {"message_type", type},
        {"created_at", time}};
    if (!fileUrl.isEmpty())
        record.set("file_url", fileUrl);
    return record;
}

void seed(Marketplace& market) {
    ChatStore& chats = market.chats;
    const QString demo = demoBuyer.username;
    const QString member = groupMember.username;
    const QString orchard = sellers::orchard.username;
    const QString dairy = sellers::dairy.username;

    Thread withMember{.members = {demo, member}};
    withMember.messages = {
        message(chats, member, "Are you ordering the Havel apples again this week?", minutesAgo(190)),
        message(chats, demo, "Yes, two crates. Shall I add one for the canteen?", minutesAgo(180)),
        message(chats, member, "Please do, and the delivery note as a PDF if you can.", minutesAgo(44)),
        message(chats, demo, "delivery-note.pdf", minutesAgo(43), "pdf", "/uploads/chat/delivery-note.pdf"),
        message(chats, member, "Thanks, got it!", minutesAgo(42)),
    };
    withMember.unreadBy = {demo};

    Thread withOrchard{.members = {demo, orchard}};
    withOrchard.messages = {
        message(chats, demo, "Hello! Can you deliver on Thursday mornings?", minutesAgo(3 * 24 * 60)),
        message(chats, orchard, "Thursday works. Here is this year's harvest.", minutesAgo(3 * 24 * 60 - 20)),
        message(chats, orchard, "harvest.png", minutesAgo(3 * 24 * 60 - 19), "image", "/uploads/chat/harvest.png"),
    };

    Thread withDairy{.members = {demo, dairy}};
    withDairy.messages = {
        message(chats, dairy, "Our new hay-milk yoghurt is in the catalogue.", minutesAgo(12 * 24 * 60))};

    Thread withDriver{.members = {demo, driver.username}, .type = "driver"};
    withDriver.messages = {message(chats, driver.username, "I am at the gate.", minutesAgo(30))};
    Thread withDelivery{.members = {demo, delivery.username}, .type = "kordano"};
    withDelivery.messages = {message(chats, delivery.username, "Your auction has two bids.", minutesAgo(90))};

    Thread group{.groupKey = chatGroupKey, .groupName = chatGroupName, .members = {demo, member}, .type = "group"};
    group.messages = {message(chats, member, "Who takes the Friday order?", minutesAgo(5 * 60))};

    chats.threads = {withMember, withOrchard, withDairy, withDriver, withDelivery, group};
    // The files that the seeded threads refer to.
    chats.files.insert("harvest.png", {{.fileName = "harvest.png", .content = *productPicture(1)}});
    chats.files.insert("delivery-note.pdf",
        {{.fileName = "delivery-note.pdf",
            .content = "%PDF-1.4\n% Delivery note 2026-0412: 3 crates of Elstar\n%%EOF\n"}});
}

/// The thread of the user and the key that the client names it by, if there is one.
Thread* threadOf(ChatStore& chats, const QString& username, const QString& key) {
    for (Thread& thread : chats.threads) {
        if (!thread.members.contains(username))
            continue;
        if (thread.groupKey.isEmpty() ? thread.members.contains(key) && key != username
                                      : thread.groupKey.compare(key, Qt::CaseInsensitive) == 0)
            return &thread;
    }
    return nullptr;
}

Thread& threadFor(Marketplace& market, const QString& username, const QString& key) {
    if (Thread* thread = threadOf(market.chats, username, key))
        return *thread;
    if (key.toLower().startsWith("group:"))
        throw Reply::refusal(404, "Group not found");
    market.account(key); // Only accounts can be written to anew.
    market.chats.threads.push_back({.members = {username, key}});
    return market.chats.threads.back();
}

bool isBlocked(const ChatStore& chats, const QString& blocker, const QString& blocked) {
    return std::ranges::any_of(chats.blocks,
        [&](const ChatStore::Block& block) { return block.blocker == blocker && block.blocked == blocked; });
}

struct Partner {
    QString username;
    QString name;
    QString role;
    QString picture;
};

Partner partnerOf(Marketplace& market, const Thread& thread, const QString& username) {
    if (!thread.groupKey.isEmpty())
        return {thread.groupKey, thread.groupName, {}, {}};
    const QString other = thread.members.first() == username ? thread.members.last() : thread.members.first();
    for (const Contact& contact : {driver, delivery}) {
        if (other == contact.username)
            return {other, contact.name, contact.role, {}};
    }
    const Account* account = market.findAccount(other);
    if (!account)
        return {other, other, {}, {}};
    const bool isSeller = account->password.isEmpty();
    return {other, account->profile["name"].textOr(other), isSeller ? "seller" : "buyer",
        account->profile["profilePic"].textOr()};
}

Json recordOf(Marketplace& market, const Thread& thread, const QString& username) {
    const Partner partner = partnerOf(market, thread, username);
    Json record{
        {"conversation_id", partner.username},
        {"conversation_type", thread.type},
        {"is_group", !thread.groupKey.isEmpty()},
        {"is_chatbot", false},
        {"other_user_username", partner.username},
        {"other_user_name", partner.name},
        {"has_unread", thread.unreadBy.contains(username)},
    };
    if (!partner.role.isEmpty())
        record.set("user_role", partner.role);
    if (!partner.picture.isEmpty())
        record.set("profile_image", partner.picture);
    if (!thread.messages.empty()) {
        const Json& last = thread.messages.back();
        record.set("last_message", last["content"])
            .set("last_message_sender", last["sender_id"])
            .set("last_message_time", last["created_at"]);
    }
    return record;
}

Reply listConversations(Marketplace& market, const Request& request) {
    const QString username = market.signedIn(request).username();
    Json::Array records{{
        {"conversation_id", "quibo"},
        {"conversation_type", "assistant"},
        {"is_chatbot", true},
        {"other_user_username", "quibo"},
        {"other_user_name", "Quibo"},
    }};
    for (const Thread& thread : market.chats.threads) {
        if (thread.members.contains(username))
            records.push_back(recordOf(market, thread, username));
    }
    return Reply::ok({{"data", records}});
}

Reply listMessages(Marketplace& market, const Request& request) {
    const QString username = market.signedIn(request).username();
    Thread* thread = threadOf(market.chats, username, request.parameters[0]);
    Json::Array messages;
    if (thread) {
        thread->unreadBy.remove(username);
        for (const Json& stored : thread->messages)
            messages.push_back(Json{stored}.set("current_user_id", username));
    }
    return Reply::ok({{"data", messages}});
}

/// Sellers, drivers and the delivery service answer by themselves; an account that signs in answers in person.
void answerFor(Marketplace& market, Thread& thread, const QString& sender) {
    if (!thread.groupKey.isEmpty())
        return;
    const QString other = thread.members.first() == sender ? thread.members.last() : thread.members.first();
    const Account* account = market.findAccount(other);
    if (account && !account->password.isEmpty())
        return;
    thread.messages.push_back(message(market.chats, other,
        "Thank you for your message. We will get back to you shortly.", minutesAgo(0)));
    thread.unreadBy.insert(sender);
}

Reply post(Marketplace& market, const Request& request, const QString& content, const QString& type,
    const QString& fileUrl = {}) {
    const QString username = market.signedIn(request).username();
    const QString key = request.parameters[0];
    if (isBlocked(market.chats, key, username) || isBlocked(market.chats, username, key))
        return Reply::refusal(403, "You cannot message this user");
    Thread& thread = threadFor(market, username, key);
    const Json sent = message(market.chats, username, content, minutesAgo(0), type, fileUrl);
    thread.messages.push_back(sent);
    for (const QString& other : thread.members) {
        if (other != username)
            thread.unreadBy.insert(other);
    }
    answerFor(market, thread, username);
    return Reply::json({{"success", true}, {"messageId", sent["id"]}, {"fileUrl", fileUrl}, {"message", "Sent"}}, 201);
}

void addMessageRoutes(Server& server, Marketplace& market) {
    server.route("GET /api/messages/conversations",
        [&market](const Request& request) { return listConversations(market, request); });

    server.route("GET /api/messages/conversations/*/messages",
        [&market](const Request& request) { return listMessages(market, request); });

    server.route("POST /api/messages/conversations/*/messages", [&market](const Request& request) {
        const QString text = request.json["message_text"].textOr().trimmed();
        if (text.isEmpty())
            return Reply::refusal(400, "The message is empty");
        return post(market, request, text, request.json["message_type"].textOr("text"));
    });

    server.route("POST /api/messages/conversations/*/messages/file", [&market](const Request& request) {
        const auto file = std::ranges::find(request.parts, "file", &Request::Part::name);
        const auto type = std::ranges::find(request.parts, "message_type", &Request::Part::name);
        if (file == request.parts.end() || type == request.parts.end() || file->size == 0)
            return Reply::refusal(400, "No file");
        const QString stored = QString("%1-%2").arg(market.chats.nextId).arg(QString{file->fileName}.replace('/', '_'));
        market.chats.files.insert(stored, {*file});
        return post(market, request, file->fileName, QString::fromUtf8(type->content), "/uploads/chat/" + stored);
    });

    server.route("POST /api/messages/conversations/*/messages/url", [&market](const Request& request) {
        const QString url = request.json["file_url"].textOr();
        if (url.isEmpty())
            return Reply::refusal(400, "No address");
        return post(market, request, request.json["file_name"].textOr(), request.json["message_type"].textOr(), url);
    });

    server.route("GET /uploads/chat/*", [&market](const Request& request) {
        const auto file = market.chats.files.constFind(request.parameters[0]);
        if (file == market.chats.files.cend())
            return Reply::refusal(404, "Not Found");
        const QString name = file->upload.fileName.toLower();
        const QByteArray type = name.endsWith(".pdf") ? "application/pdf"
            : name.endsWith(".png")                   ? "image/png"
                                                      : "application/octet-stream";
        return Reply{.body = file->upload.readAll(), .contentType = type};
    });
}

Json blockedRecord(Marketplace& market, const ChatStore::Block& block) {
    const Account* account = market.findAccount(block.blocked);
    return {{"username", block.blocked}, {"name", account ? account->profile["name"] : Json{}},
        {"blocked_at", block.blockedAt}};
}

void addBlockRoutes(Server& server, Marketplace& market) {
    server.route("GET /api/users/blocked", [&market](const Request& request) {
        const QString username = market.signedIn(request).username();
        Json::Array blocked;
        for (const ChatStore::Block& block : market.chats.blocks) {
            if (block.blocker == username)
                blocked.push_back(blockedRecord(market, block));
        }
        return Reply::ok({{"data", blocked}});
    });

    server.route("GET /api/users/blocked/*", [&market](const Request& request) {
        const QString username = market.signedIn(request).username();
        return Reply::ok({{"is_blocked", isBlocked(market.chats, username, request.parameters[0])}});
    });

    server.route("POST /api/users/block", [&market](const Request& request) {
        const QString username = market.signedIn(request).username();
        const QString blocked = request.json["blocked_user_id"].textOr();
        if (blocked.isEmpty() || blocked == username || blocked.toLower().startsWith("group:"))
            return Reply::refusal(400, "This user cannot be blocked");
        if (!isBlocked(market.chats, username, blocked))
            market.chats.blocks.push_back({username, blocked, QDateTime::currentDateTimeUtc().toString(Qt::ISODate)});
        return Reply::json({{"success", true}, {"message", "User blocked"}}, 201);
    });

    server.route("DELETE /api/users/unblock/*", [&market](const Request& request) {
        const QString username = market.signedIn(request).username();
        const qsizetype removed = std::erase_if(market.chats.blocks, [&](const ChatStore::Block& block) {
            return block.blocker == username && block.blocked == request.parameters[0];
        });
        if (removed == 0)
            return Reply::refusal(404, "This user is not blocked");
        return Reply::ok({{"message", "User unblocked"}});
    });
}

void addSearchRoute(Server& server, Marketplace& market) {
    server.route("GET /api/users/search", [&market](const Request& request) {
        const QString username = market.signedIn(request).username();
        const QString query = request.query.queryItemValue("q", QUrl::FullyDecoded).trimmed();
        Json::Array users;
        for (const Account& account : market.accounts) {
            const QString name = account.profile["name"].textOr();
            const bool matches =
                account.username().contains(query, Qt::CaseInsensitive) || name.contains(query, Qt::CaseInsensitive);
            if (!query.isEmpty() && matches && account.username() != username) {
                users.push_back({{"username", account.username()}, {"name", account.profile["name"]},
                    {"avatar", account.profile["profilePic"]}, {"isBusiness", account.profile["isBusiness"].isTrue()}});
            }
        }
        return Reply::ok({{"users", users}});
    });
}

} // namespace

void addChatRoutes(Server& server, Marketplace& market) {
    seed(market);
    addMessageRoutes(server, market);
    addBlockRoutes(server, market);
    addSearchRoute(server, market);
}

} // namespace sandbox
