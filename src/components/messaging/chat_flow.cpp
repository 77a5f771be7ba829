#include "components/messaging/chat_modal.h"

#include "platform/log.h"
#include "services/backend/api_service.h"
#include "services/design/top_notification.h"
#include "services/localization/app_localizations.h"

using namespace MessagingClient;

namespace {

/// The shape of every reply of the thread: a status that it must have, and "success" true.
bool isAccepted(const Http::Response& response, const Json& reply, std::initializer_list<int> statuses) {
    return std::ranges::find(statuses, response.status) != statuses.end() && reply["success"].isTrue();
}

/// The backend's own words, else ours.
QString messageOr(const Json& reply, const QString& fallback) {
    const QString message = reply["message"].textOr().trimmed();
    return message.isEmpty() ? fallback : message;
}

} // namespace

MessagingClient::Caller ChatModal::callerWith(const QString& token) const {
    return {.token = token, .username = m_currentUsername};
}

Task<> ChatModal::initializeChat() {
    try {
        const auto token = co_await findToken(TokenSource::HeldOrStored);
        if (!token) {
            setState(m_isLoading, false);
            showError(texts().pleaseLoginAgain());
            co_return;
        }
        m_currentUsername = co_await resolveUsername(*token);
        co_await loadMessages();
        if (isGroupConversation()) {
            setState(m_isBlocked, false);
            co_return;
        }
        co_await checkBlockStatus();
        co_await loadPartnerInfo();
    } catch (const Failure& failure) {
        Log::warning("The thread could not be set up: " + failure.message());
    }
}

Task<QString> ChatModal::resolveUsername(QString token) {
    QString name = (co_await storedUsername(token)).trimmed();
    if (name.isEmpty())
        name = ApiService::currentUsername().value_or("").trimmed();
    if (name.isEmpty())
        name = usernameFromJwt(token).value_or("");
    co_return name;
}

Task<> ChatModal::loadMessages() {
    if (!mounted())
        co_return;
    setState(m_isLoading, true);
    const auto token = co_await findToken(TokenSource::HeldOrStored);
    if (!token) {
        setState(m_isLoading, false);
        showError(texts().pleaseLoginAgain());
        co_return;
    }
    Json::Array messages;
    try {
        const Http::Response response = co_await getMessages(callerWith(*token), m_thread.conversationId);
        const Json reply = objectOf(response);
        if (isAccepted(response, reply, {200}))
            messages = reply["data"].items();
    } catch (const Failure& failure) {
        Log::warning("The thread could not be loaded: " + failure.message());
    }
    if (!mounted())
        co_return;
    m_messages = std::move(messages);
    setState(m_isLoading, false);
    scrollToBottom();
}

Task<> ChatModal::checkBlockStatus() {
    const auto token = co_await findToken(TokenSource::HeldOrStored);
    if (!token)
        co_return;
    try {
        const Http::Response response = co_await getBlockState(callerWith(*token), m_thread.conversationId);
        if (response.status != 200)
            co_return;
        const Json reply = response.json();
        if (reply["success"].isTrue())
            setState(m_isBlocked, reply["is_blocked"].isTrue());
    } catch (const Failure&) {
        setState(m_isBlocked, false);
    }
}

Task<> ChatModal::loadPartnerInfo() {
    const auto token = co_await findToken(TokenSource::HeldOrStored);
    if (!token)
        co_return;
    try {
        const Http::Response response = co_await getConversations(callerWith(*token));
        const Json reply = objectOf(response);
        if (!isAccepted(response, reply, {200}))
            co_return;
        for (const Json& record : reply["data"].items()) {
            if (record["conversation_id"].textOr() == m_thread.conversationId) {
                if (record.contains("profile_image"))
                    setState(m_profileImage, record["profile_image"].textOr());
                co_return;
            }
        }
    } catch (const Failure& failure) {
        Log::warning("The partner's picture could not be found: " + failure.message());
    }
}

Task<> ChatModal::sendMessage() {
    // What is sent is what stood there now: the user may go on typing and picking while it goes.
    const QString typed = m_input.text();
    const QString text = typed.trimmed();
    const std::vector<ChatAttachment> files = m_selectedFiles;
    if ((text.isEmpty() && files.empty()) || m_isSending || !mounted())
        co_return;
    const Busy busy{*this, m_isSending};
    QString sentText;
    std::vector<ChatAttachment> sentFiles;
    try {
        const auto token = co_await findToken(TokenSource::HeldOrStored);
        if (!token)
            throw Failure{"No auth token found"};
        if (!text.isEmpty()) {
            co_await sendTextMessage(text, *token);
            sentText = typed;
        }
        for (const ChatAttachment& file : files) {
            co_await sendFileMessage(file, *token);
            sentFiles.push_back(file);
        }
    } catch (const Failure& failure) {
        Log::failure("The message was not sent: " + failure.message());
        showError(texts().errorSendingMessage());
    }
    // Also after a failure, what arrived leaves, so that sending again delivers nothing twice.
    if (mounted() && (!sentText.isEmpty() || !sentFiles.empty())) {
        clearSent(sentText, sentFiles);
        scrollToBottom();
    }
}

std::optional<Json> ChatModal::showPending(const PendingMessage& pending) {
    const Json entry = pending.entry(Clock::now());
    if (!mounted())
        return std::nullopt;
    m_messages.push_back(entry);
    changed();
    scrollToBottom();
    return entry;
}

Task<> ChatModal::sendTextMessage(QString text, QString token) {
    if (!showPending({m_thread.conversationId, m_currentUsername, text}))
        co_return;
    try {
        const Http::Response response = co_await sendText(callerWith(token), m_thread.conversationId, text);
        const Json reply = objectOf(response);
        if (isAccepted(response, reply, {201})) {
            confirmPending(m_messages, text, "text", reply["messageId"]);
            changed();
            co_return;
        }
        Log::failure(QString("The message was refused with %1").arg(response.status));
    } catch (const Failure& failure) {
        Log::failure("The message did not arrive: " + failure.message());
    }
    // Neither a lost connection nor a reply without "success" is a delivery: the entry goes, the input stays.
    removePending(m_messages, text, "text");
    changed();
    throw Failure{"The message was not accepted"};
}

void ChatModal::clearSent(const QString& typed, const std::vector<ChatAttachment>& files) {
    const QString now = m_input.text();
    if (!typed.isEmpty() && now == typed)
        m_input.clear();
    else if (!typed.isEmpty() && now.startsWith(typed))
        m_input.setText(now.mid(typed.size()).trimmed());
    for (const ChatAttachment& file : files) {
        if (const auto sent = std::ranges::find(m_selectedFiles, file); sent != m_selectedFiles.end())
            m_selectedFiles.erase(sent);
    }
    changed();
}

Task<> ChatModal::blockUser() {
    const QString name = m_thread.displayName;
    try {
        const auto token = co_await findToken(TokenSource::HeldOrStored);
        if (!token)
            throw Failure{"No auth token found"};
        showSuccess("Blocking " + name + "...");
        const Http::Response response = co_await block(callerWith(*token), m_thread.conversationId);
        if (response.status != 200 && response.status != 201)
            throw Failure{"Server error: " + QString::number(response.status)};
        const Json reply = response.json();
        if (!reply["success"].isTrue())
            throw Failure{messageOr(reply, "Failed to block user")};
        if (!mounted())
            co_return;
        setState(m_isBlocked, true);
        showError(name + " has been blocked");
    } catch (const Failure& failure) {
        showError(texts().errorBlockingUser(failure.text()));
    }
}

Task<> ChatModal::unblockUser() {
    const QString name = m_thread.displayName;
    try {
        const auto token = co_await findToken(TokenSource::HeldOrStored);
        if (!token)
            throw Failure{"No auth token found"};
        showSuccess("Unblocking " + name + "...");
        const Http::Response response = co_await unblock(callerWith(*token), m_thread.conversationId);
        if (response.status != 200)
            throw Failure{"Server error: " + QString::number(response.status)};
        const Json reply = response.json();
        if (!reply["success"].isTrue())
            throw Failure{messageOr(reply, "Failed to unblock user")};
        if (!mounted())
            co_return;
        setState(m_isBlocked, false);
        showSuccess(name + " has been unblocked");
        spawn(loadMessages());
    } catch (const Failure& failure) {
        showError(texts().errorUnblockingUser(failure.text()));
    }
}
