#pragma once

#include "services/design/orvanta_bottom_sheet.h"
#include "toolkit/json.h"

/// Opens the assistant over the whole window, as its row in the conversation list does; ends when it has closed.
Task<> openQuiboChatPage();

/// The conversation with the assistant. It is kept on this computer only, whole, and sent to the backend in part with
/// each question; when the backend gives no usable answer, the assistant's own table answers.
class QuiboChatPage final : public Sheet {
public:
    void initState() override;
    View build() override;

    const Json::Array& messages() const { return m_messages; }

    /// Where the conversation is stored, as a JSON list of "role", "content" and "timestamp".
    static constexpr char historyKey[] = "quibo_chat_history";
    /// How many entries go with a question: the oldest.
    static constexpr int historySent = 10;

private:
    // quibo_chat_page.cpp: the page.
    View buildAppBar();
    View buildMessagesList();
    View buildMessageBubble(int index);
    View buildTypingIndicator();
    View buildInputArea();

    // quibo_chat_flow.cpp: the conversation.
    void loadChatHistory();
    void addWelcomeMessage();
    void saveChatHistory() const;
    void append(const QString& role, const QString& content);
    Task<> sendMessage();
    Task<> confirmClearChat();
    void clearChatHistory();

    Json::Array m_messages;
    bool m_isSending = false;
    TextController m_input;
    ScrollController m_scroll;
};

/// What the backend says to the question, or the assistant's own answer when it says nothing usable. The history goes
/// with the question as it stands.
Task<QString> getQuiboResponse(QString question, Json::Array history);
