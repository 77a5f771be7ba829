#include "components/messaging/chat_rules.h"

#include "config/app_config.h"

#include <QFileInfo>
#include <QUrl>

namespace {

constexpr char uploadMarker[] = "@tilvana_app/";

QString lastSegment(const QString& path) {
    return path.section('/', -1);
}

} // namespace

ChatAttachment ChatAttachment::of(const QString& path, const QString& type) {
    return {path, lastSegment(path), type};
}

bool isGroupChat(const QString& conversationId) {
    return conversationId.toLower().startsWith("group:");
}

bool isOwnMessage(const Json& message) {
    return !message["sender_id"].isNull() && message["sender_id"] == message["current_user_id"];
}

QString messageTypeOf(const Json& message) {
    return message["message_type"].textOr("text");
}

bool isPending(const Json& message) {
    return message["isPending"].isTrue();
}

Json PendingMessage::entry(const QDateTime& now) const {
    return {
        {"id", now.toMSecsSinceEpoch()},
        {"sender_id", username},
        {"receiver_id", conversationId},
        {"content", content},
        {"message_type", type},
        {"created_at", now.toLocalTime().toString("yyyy-MM-ddTHH:mm:ss.zzz")},
        {"current_user_id", username},
        {"isPending", true},
    };
}

void PendingFiles::keep(const Json& entry, const QString& path) {
    m_files.emplace_back(entry, path);
}

void PendingFiles::forget(const Json& entry) {
    std::erase_if(m_files, [&](const auto& file) { return file.first == entry; });
}

std::optional<QString> PendingFiles::of(const Json& message) const {
    if (!isPending(message))
        return std::nullopt;
    const auto file = std::ranges::find(m_files, message, &std::pair<Json, QString>::first);
    return file == m_files.end() ? std::nullopt : std::optional{file->second};
}

bool confirmPending(Json::Array& messages, const QString& content, const QString& type, const Json& id,
    const QString& fileUrl) {
    for (Json& message : messages) {
        if (isPending(message) && message["content"].textOr() == content && messageTypeOf(message) == type) {
            message.remove("isPending").set("id", id);
            if (!fileUrl.isEmpty())
                message.set("file_url", fileUrl);
            return true;
        }
    }
    return false;
}

void removePending(Json::Array& messages, const QString& content, const QString& type) {
    std::erase_if(messages, [&](const Json& message) {
        return isPending(message) && message["content"].textOr() == content && messageTypeOf(message) == type;
    });
}

QString chipName(const QString& name) {
    return name.size() > 20 ? name.left(17) + "..." : name;
}

bool showsPictureCaption(const QString& name) {
    if (name.isEmpty())
        return false;
    const QString lower = name.toLower();
    return std::ranges::none_of(QStringList{".png", ".jpg", ".jpeg", ".gif", ".webp"},
        [&](const QString& extension) { return lower.endsWith(extension); });
}

QString normalizeFileUrl(const QString& text) {
    QString address = text.trimmed();
    if (address.isEmpty())
        return {};
    if (const qsizetype marker = address.indexOf(uploadMarker); marker > 0)
        address = address.left(marker).trimmed();
    const QUrl url{address};
    if (url.isValid() && (url.scheme() == "http" || url.scheme() == "https"))
        return url.toString(QUrl::FullyEncoded);
    if (address.startsWith('/'))
        address.remove(0, 1);
    return buildSettings().backendUrl + '/' + address;
}

QStringList buildFileUrlCandidates(const QString& text) {
    const QString address = normalizeFileUrl(text);
    if (address.isEmpty())
        return {};
    QStringList candidates{address};
    QUrl url{address};
    if (url.isValid()) {
        QString path = url.path();
        const bool isBackendUpload = path.contains("/backend/uploads/");
        if (isBackendUpload || path.contains("/uploads/")) {
            const QString from = isBackendUpload ? "/backend/uploads/" : "/uploads/";
            const QString to = isBackendUpload ? "/uploads/" : "/backend/uploads/";
            path.replace(path.indexOf(from), from.size(), to);
            url.setPath(path);
            candidates.append(url.toString(QUrl::FullyEncoded));
        }
    }
    QStringList unique;
    for (const QString& candidate : candidates) {
        if (!candidate.trimmed().isEmpty() && !unique.contains(candidate.trimmed()))
            unique.append(candidate.trimmed());
    }
    return unique;
}

QString absoluteUploadUrl(const QString& fileUrl) {
    if (fileUrl.startsWith('/'))
        return buildSettings().backendUrl + fileUrl;
    if (!fileUrl.startsWith("http://") && !fileUrl.startsWith("https://"))
        return buildSettings().backendUrl + '/' + fileUrl;
    return fileUrl;
}

QString cloudFolderFor(const QString& username, const QString& conversationId) {
    // The names come from other users: a "/" in one must not open another folder.
    const auto clean = [](QString name) { return name.replace('/', '_').replace('\\', '_'); };
    return "chat/" + clean(username) + '_' + clean(conversationId);
}

QString freeDownloadPath(const QString& directory, const QString& name) {
    QString fileName = lastSegment(QString{name}.replace('\\', '/'));
    if (fileName.isEmpty() || fileName == "." || fileName == "..")
        fileName = "download";
    const qsizetype dot = fileName.lastIndexOf('.');
    const QString stem = dot < 0 ? fileName : fileName.left(dot);
    const QString extension = dot < 0 ? QString{} : fileName.mid(dot + 1);
    QString candidate = fileName;
    for (int n = 1; QFileInfo::exists(directory + '/' + candidate); ++n)
        candidate = extension.isEmpty() ? QString("%1_%2").arg(stem, QString::number(n))
                                        : QString("%1_%2.%3").arg(stem, QString::number(n), extension);
    return directory + '/' + candidate;
}

QString shownDownloadLocation(const QString& path) {
    if (path.contains("/Download/"))
        return "Downloads/" + lastSegment(path);
    return path.section('/', -2);
}
