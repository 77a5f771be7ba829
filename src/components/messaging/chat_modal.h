#pragma once

#include "components/messaging/chat_rules.h"
#include "components/messaging/messaging_client.h"
#include "services/design/orvanta_bottom_sheet.h"

/// Who a thread is with: a user, or "group:" and a group's id.
struct ChatThread {
    QString conversationId;
    /// The title, and the name in the texts about blocking.
    QString displayName;
    /// The avatar to start with: a data URL, a URL or a path on the backend.
    QString profileImage;
};

class ChatModal;

/// The one way into a thread, for every screen that opens one. Ends when the sheet has closed.
Task<> openChatThread(ChatThread thread, double maxHeight);
/// For an opener that keeps the sheet, to bring it to the front when it is asked for again.
Task<> openChatThread(std::shared_ptr<ChatModal> sheet, double maxHeight);

/// One conversation: the messages, sending text with up to two pictures or PDF files, and blocking. It is loaded when
/// it opens and after an unblock; otherwise only the user's own sends change it.
class ChatModal final : public Sheet {
public:
    explicit ChatModal(ChatThread thread);

    void initState() override;
    View build() override;

    const ChatThread& thread() const { return m_thread; }
    const Json::Array& messages() const { return m_messages; }
    bool isLoading() const { return m_isLoading; }

private:
    struct Upload {
        QString fileUrl;
        Json messageId;
    };

    // chat_modal.cpp: the sheet.
    View buildHeader();
    View buildBody();
    View buildMessage(int index);
    View buildMessageContent(const Json& message, bool isOwn);
    View buildComposer();
    View buildAttachmentStrip();
    void scrollToBottom();
    Task<> showOptionsBottomSheet();
    Task<> showAttachOptions();
    Task<> showBlockDialog();
    void showError(const QString& message) const;
    void showSuccess(const QString& message) const;

    // chat_flow.cpp: the thread and blocking.
    bool isGroupConversation() const { return isGroupChat(m_thread.conversationId); }
    MessagingClient::Caller callerWith(const QString& token) const;
    Task<> initializeChat();
    Task<QString> resolveUsername(QString token);
    Task<> loadMessages();
    Task<> checkBlockStatus();
    Task<> loadPartnerInfo();
    Task<> sendMessage();
    Task<> sendTextMessage(QString text, QString token);
    /// The entry that waits for the backend joins the thread, unless the sheet has closed.
    std::optional<Json> showPending(const PendingMessage& pending);
    /// Of what the send delivered, only what is still there leaves the input and the strip; an empty text leaves the
    /// input alone.
    void clearSent(const QString& typed, const std::vector<ChatAttachment>& files);
    Task<> blockUser();
    Task<> unblockUser();

    // chat_attachments.cpp: files.
    /// One picture ("image") or PDF file ("pdf") into the strip, while it has room.
    Task<> addToPreview(QString type);
    void removeFileFromPreview(int index);
    Task<> sendFileMessage(ChatAttachment file, QString token);
    Task<std::optional<Upload>> uploadChatFileViaBackend(ChatAttachment file, QString token);
    Task<Upload> uploadViaCloud(ChatAttachment file, QString token);
    View buildImageMessage(const Json& message);
    View buildPdfMessage(const Json& message, bool isOwn);

    const ChatThread m_thread;
    Json::Array m_messages;
    bool m_isLoading = true;
    bool m_isSending = false;
    bool m_isBlocked = false;
    QString m_currentUsername;
    QString m_profileImage;
    std::vector<ChatAttachment> m_selectedFiles;
    PendingFiles m_pendingFiles;
    TextController m_input;
    ScrollController m_scroll;
};

/// The sheets of a file message, open also after the thread has closed.
namespace ChatFiles {
Task<> showImageViewer(QString address, QString name);
Task<> showPdfViewer(QString address, QString name);
/// Saves the file into the downloads directory under a free name, and tells where.
Task<> downloadFile(QString address, QString name);
/// The directory to save into; empty when there is none.
QString downloadsDirectory();
} // namespace ChatFiles
