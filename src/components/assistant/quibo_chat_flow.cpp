#include "components/assistant/assistant_answers.h"
#include "components/assistant/quibo_chat_page.h"
#include "components/messaging/messaging_client.h"
#include "config/app_config.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "services/backend/account_preferences.h"
#include "services/design/confirmation_sheet.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/localization/client_texts.h"
#include "toolkit/http.h"

namespace {

constexpr Duration answerTimeout = 30s;

QString nowText() {
    return Clock::now().toLocalTime().toString("yyyy-MM-ddTHH:mm:ss.zzz");
}

/// The answer in a reply of 200, or why there is none.
QString answerOf(const Http::Response& response) {
    const Json reply = response.json();
    if (!reply.isObject())
        throw Failure{"The answer is no object", Failure::Kind::Format};
    const Json answer = reply["response"];
    if (answer.isNull())
        return "I couldn't generate a response.";
    if (!answer.isString())
        throw Failure{"The answer is no text", Failure::Kind::Format};
    return *answer.string();
}

} // namespace

Task<> openQuiboChatPage() {
    co_await OrvantaBottomSheet::show(std::make_shared<QuiboChatPage>(),
        {.sheetTitle = "Quibo", .placement = SheetPlacement::FullPage});
}

Task<QString> getQuiboResponse(QString question, Json::Array history) {
    const auto token = co_await MessagingClient::findToken(MessagingClient::TokenSource::StoredAuth);
    Json::Array sent{
        history.begin(), history.begin() + std::min<qsizetype>(QuiboChatPage::historySent, history.size())};
    const Json body{{"message", question}, {"context", assistantInstructions()}, {"history", sent}};
    Http::Request request{
        Http::Method::Post, QUrl{AppConfig::apiUrl() + "/chat/quibo"}, {}, body.dump(), answerTimeout};
    request.headers.push_back({"Content-Type", "application/json"});
    if (token)
        request.headers.push_back({"Authorization", "Bearer " + token->toUtf8()});
    try {
        const Http::Response response = co_await Http::send(std::move(request));
        if (response.status == 200)
            co_return answerOf(response);
        Log::line("📡", QString("POST /chat/quibo: %1").arg(response.status));
    } catch (const Failure& failure) {
        Log::line("❌", "Error getting Quibo response: " + failure.message());
    }
    co_return localAnswer(question);
}

void QuiboChatPage::loadChatHistory() {
    try {
        // What an account that has left could not remove is not sent as the context of another's questions.
        const auto stored =
            AccountPreferences::areReadable() ? component<Preferences>().getString(historyKey) : std::nullopt;
        if (stored) {
            const auto list = Json::tryParse(*stored);
            if (!list || !list->isArray() || !std::ranges::all_of(list->items(), &Json::isObject))
                throw Failure{"The stored conversation is unreadable", Failure::Kind::Format};
            m_messages = list->items();
        }
    } catch (const Failure& failure) {
        Log::warning("The conversation with the assistant could not be read: " + failure.message());
        m_messages.clear();
    }
    if (m_messages.empty())
        addWelcomeMessage();
}

void QuiboChatPage::addWelcomeMessage() {
    append("assistant", texts().heyQuiboGreeting());
}

void QuiboChatPage::append(const QString& role, const QString& content) {
    m_messages.push_back({{"role", role}, {"content", content}, {"timestamp", nowText()}});
    changed();
}

void QuiboChatPage::saveChatHistory() const {
    try {
        component<Preferences>().set(historyKey, QString::fromUtf8(Json{m_messages}.dump()));
    } catch (const Failure& failure) {
        Log::line("❌", "Error saving chat history: " + failure.message());
    }
}

Task<> QuiboChatPage::sendMessage() {
    const QString question = m_input.text().trimmed();
    if (question.isEmpty() || m_isSending)
        co_return;
    m_input.clear();
    const Busy busy{*this, m_isSending};
    append("user", question);
    m_scroll.toEnd(300ms);
    saveChatHistory();
    QString answer;
    try {
        answer = co_await getQuiboResponse(question, m_messages);
    } catch (const Failure& failure) {
        Log::line("❌", "Error getting Quibo response: " + failure.message());
        if (isOpen())
            append("assistant", texts().anErrorOccurredPleaseTryAgain());
        co_return;
    }
    // An answer for a page that has closed is dropped, also while the page is still sliding away; the question was
    // kept.
    if (!isOpen())
        co_return;
    append("assistant", answer);
    m_scroll.toEnd(300ms);
    saveChatHistory();
}

Task<> QuiboChatPage::confirmClearChat() {
    const auto question = [] {
        return Confirmation{
            .icon = Icon::Trash,
            .title = texts().clearAll(),
            .message = ClientTexts::clearQuiboChatExplanation(),
            .confirmLabel = texts().deleteButton(),
            .iconColor = Tones::red,
        };
    };
    // The page covers the panel, so the question comes above it rather than into a tab behind it.
    if (co_await askConfirmation(question, {.placement = SheetPlacement::SideRoute}) && isOpen())
        clearChatHistory();
}

void QuiboChatPage::clearChatHistory() {
    try {
        component<Preferences>().remove(historyKey);
    } catch (const Failure&) {
        // What is stored is overwritten by the next save.
    }
    m_messages.clear();
    addWelcomeMessage();
}
