#pragma once

#include "toolkit/json.h"

#include <QDateTime>

// The thread's messages and files, without screens or requests.

inline constexpr int maximumAttachments = 2;

/// A file that waits in the strip for the next send.
struct ChatAttachment {
    QString path;
    /// The last segment of the path.
    QString name;
    /// "image" or "pdf".
    QString type;

    static ChatAttachment of(const QString& path, const QString& type);
    bool operator==(const ChatAttachment&) const = default;
};

/// Its id, in any letter case, starts with "group:".
bool isGroupChat(const QString& conversationId);

/// The requesting user sent it: "sender_id" equals "current_user_id", whoever the client thinks it is.
bool isOwnMessage(const Json& message);
/// "text" when absent.
QString messageTypeOf(const Json& message);
bool isPending(const Json& message);

/// What the thread shows of a message that waits for the backend. Its id is the time in milliseconds.
struct PendingMessage {
    QString conversationId;
    QString username;
    QString content;
    QString type = "text";

    Json entry(const QDateTime& now) const;
};

/// The picked files of the attachments on their way, each kept beside the entry that the thread shows for it until
/// the backend has the file. Only such an entry is shown from this computer: a message that the backend sends never
/// names a file here.
class PendingFiles {
public:
    void keep(const Json& entry, const QString& path);
    void forget(const Json& entry);
    /// The picked file of an entry that waits as this program made it; nothing for any other message.
    std::optional<QString> of(const Json& message) const;

private:
    std::vector<std::pair<Json, QString>> m_files;
};

/// The first pending entry of that content and type takes the backend's id, and the file's address if there is one.
/// False when there was none, as after a reload.
bool confirmPending(Json::Array& messages, const QString& content, const QString& type, const Json& id,
    const QString& fileUrl = {});
/// Every pending entry of that content and type leaves.
void removePending(Json::Array& messages, const QString& content, const QString& type);

/// A name of more than 20 characters as its first 17 and "...".
QString chipName(const QString& name);
/// A picture's name is worth a caption unless it only names the file.
bool showsPictureCaption(const QString& name);

/// The file's address on the web: a URL as it stands, anything else a path on the backend. The reference that an
/// upload may leave after the real address is cut off. Empty for an empty text.
QString normalizeFileUrl(const QString& text);
/// The address, and the same file under the backend's other uploads folder.
QStringList buildFileUrlCandidates(const QString& text);
/// The address that a backend upload reports, made absolute.
QString absoluteUploadUrl(const QString& fileUrl);

/// The folder of the cloud storage for the files of one conversation; the storage cleans its segments further.
QString cloudFolderFor(const QString& username, const QString& conversationId);

/// The path in the directory at which to save the file: only the last component of the name is used, and a name that
/// is taken gets "_1", "_2", ... before its extension.
QString freeDownloadPath(const QString& directory, const QString& name);
/// How the banner names where the file went.
QString shownDownloadLocation(const QString& path);
