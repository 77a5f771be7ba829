#include "components/messaging/conversation_list.h"

#include "components/messaging/blocked_users_modal.h"
#include "components/messaging/chat_modal.h"
#include "components/messaging/conversation_rules.h"
#include "components/messaging/deleted_chats_modal.h"
#include "components/messaging/find_users_modal.h"
#include "components/messaging/messaging_client.h"
#include "platform/log.h"
#include "services/backend/device_storage.h"
#include "services/design/choice_sheet.h"
#include "services/design/top_notification.h"
#include "services/localization/app_localizations.h"

#include <QGuiApplication>

using namespace MessagingClient;

namespace {

constexpr Duration conversationsTimeout = 10s;
constexpr double threadHeightShare = 0.94;

} // namespace

ConversationList::ConversationList(std::shared_ptr<Shell> shell, std::shared_ptr<DisplaySettings> display)
    : m_shell(std::move(shell)), m_display(std::move(display)) {
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        m_foreground = QObject::connect(application, &QGuiApplication::applicationStateChanged, application,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    spawn(loadConversations());
            });
    }
}

ConversationList::~ConversationList() {
    QObject::disconnect(m_foreground);
}

Task<> ConversationList::loadPinnedAndHiddenConversations() {
    try {
        m_pinnedIds = ConversationStore::ids(ConversationStore::pinnedKey);
        m_hiddenIds = ConversationStore::ids(ConversationStore::hiddenKey);
        changed();
    } catch (const Failure& failure) {
        Log::warning("The pinned and hidden conversations could not be read: " + failure.message());
    }
    co_return;
}

Task<> ConversationList::loadConversations() {
    const int signOuts = m_signOuts;
    const auto hasLeft = [this, signOuts] { return m_signOuts != signOuts; };
    setState(m_isLoading, true);
    try {
        m_hiddenIds = ConversationStore::cleanHiddenIds();
    } catch (const Failure& failure) {
        Log::warning("The hidden conversations could not be cleaned: " + failure.message());
    }
    const auto token = co_await findToken(TokenSource::Held);
    if (hasLeft())
        co_return;
    if (!token) {
        m_conversations.clear();
        setState(m_isLoading, false);
        co_return;
    }
    const QString username = co_await storedUsername(*token);
    if (hasLeft())
        co_return;
    try {
        const Http::Response response =
            co_await getConversations({.token = *token, .username = username, .timeout = conversationsTimeout});
        if (hasLeft())
            co_return;
        if (response.status == 200) {
            const Json reply = response.json();
            const Json data = reply["data"];
            const bool isList = data.isNull() || (data.isArray() && std::ranges::all_of(data.items(), &Json::isObject));
            if (!reply["success"].isTrue() || !isList)
                throw Failure{"The conversations are not readable", Failure::Kind::Format};
            const Json::Array kept = filterReceived(data.items(), m_hiddenIds);
            try {
                ConversationStore::storeCache(kept, Clock::now());
            } catch (const Failure& failure) {
                Log::warning("The conversations could not be cached: " + failure.message());
            }
            m_conversations = kept;
            m_isLoading = false;
            sort();
            co_return;
        }
        Log::warning(QString("The conversations were refused with %1").arg(response.status));
        if (response.status == 401) {
            co_await DeviceStorage::remove("auth_token");
            TopNotification::error({}, texts().pleaseLoginAgain());
        }
    } catch (const Failure& failure) {
        if (hasLeft())
            co_return;
        reportFailure(failure);
    }
    showCached();
}

void ConversationList::reportFailure(const Failure& failure) const {
    Log::warning("The conversations could not be loaded: " + failure.message());
    const QString text =
        failure.kind() == Failure::Kind::Timeout ? texts().requestTimeoutServerTookTooLongToRespond() : failure.text();
    if (text.contains("timeout"))
        TopNotification::error({}, texts().connectionTimeoutPleaseCheckYourInternet());
    else if (text.contains("500"))
        return;
    else if (failure.kind() == Failure::Kind::Connection || failure.kind() == Failure::Kind::HostLookup)
        TopNotification::error({}, texts().noInternetConnection());
}

void ConversationList::showCached() {
    try {
        m_conversations = ConversationStore::cachedRecords(Clock::now());
    } catch (const Failure&) {
        m_conversations.clear();
    }
    setState(m_isLoading, false);
}

void ConversationList::clear() {
    ++m_signOuts;
    m_conversations.clear();
    m_pinnedIds.clear();
    m_hiddenIds.clear();
    setState(m_isLoading, true);
}

void ConversationList::sort() {
    sortConversations(m_conversations, m_pinnedIds);
    changed();
}

Task<> ConversationList::openChat(Json record) {
    if (record["is_chatbot"].isTrue()) {
        if (!openAssistant) {
            TopNotification::info({}, texts().notAvailable1());
            co_return;
        }
        co_await openAssistant();
        co_await loadConversations();
        co_return;
    }
    const ConversationSummary summary = ConversationSummary::of(record);
    if (summary.username.isEmpty())
        co_return;
    co_await openChatThread({summary.username, summary.threadTitle(), summary.picture},
        m_shell->heightShare(threadHeightShare));
    co_await loadConversations();
}

void ConversationList::togglePin(QString id) {
    if (m_pinnedIds.contains(id))
        m_pinnedIds.removeAll(id);
    else
        m_pinnedIds.append(id);
    changed();
    try {
        ConversationStore::storeIds(ConversationStore::pinnedKey, m_pinnedIds);
    } catch (const Failure& failure) {
        Log::warning("The pinned conversations could not be stored: " + failure.message());
    }
    sort();
}

void ConversationList::hideConversation(QString id) {
    if (id.startsWith("group:"))
        return;
    if (!m_hiddenIds.contains(id))
        m_hiddenIds.append(id);
    std::erase_if(m_conversations, [&](const Json& record) { return conversationIdOf(record) == id; });
    changed();
    try {
        ConversationStore::storeIds(ConversationStore::hiddenKey, m_hiddenIds);
    } catch (const Failure& failure) {
        Log::warning("The hidden conversations could not be stored: " + failure.message());
    }
    TopNotification::error({}, texts().chatDeletedLocally());
}

Task<> ConversationList::showOptionsMenu() {
    const auto chosen = co_await askChoice(
        [] {
            return Choices{
                .title = texts().messageOptions(),
                .choices =
                    {
                        {.value = "find", .label = texts().findUsers(), .icon = Icon::UserPlus},
                        {.value = "blocked", .label = texts().blockedUsers(), .icon = Icon::Prohibit},
                        {.value = "deleted", .label = texts().deletedChats(), .icon = Icon::Trash},
                        {.value = "refresh", .label = texts().refresh(), .icon = Icon::ArrowClockwise},
                    },
                .selectedMark = Icon::CaretRight,
                .hasDivider = true,
            };
        },
        {.sheetTitle = texts().messageOptions()});
    if (chosen == "find")
        co_await showUserSearchModal();
    else if (chosen == "blocked")
        co_await showBlockedUsersModal();
    else if (chosen == "deleted")
        co_await showDeletedChatsModal();
    else if (chosen == "refresh")
        co_await loadConversations();
}

Task<> ConversationList::showUserSearchModal() {
    const auto picked =
        co_await OrvantaBottomSheet::show(std::make_shared<FindUsersModal>(), {.sheetTitle = texts().findUsers()});
    if (!picked)
        co_return;
    co_await Clock::delay(150ms);
    co_await openChatThread({picked->username, picked->displayName, {}}, m_shell->heightShare(threadHeightShare));
    co_await loadConversations();
}

Task<> ConversationList::showDeletedChatsModal() {
    co_await OrvantaBottomSheet::show(std::make_shared<DeletedChatsModal>(m_display),
        {.sheetTitle = texts().deletedChats()});
    co_await loadConversations();
}

Task<> ConversationList::showBlockedUsersModal() {
    co_await OrvantaBottomSheet::show(std::make_shared<BlockedUsersModal>(), {.sheetTitle = texts().blockedUsers()});
}
