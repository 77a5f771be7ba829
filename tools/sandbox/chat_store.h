#pragma once

#include "sandbox/server.h"

#include <QMap>
#include <QSet>

namespace sandbox {

/// The messages between the accounts, and who has blocked whom.
struct ChatStore {
    struct Thread {
        /// "group:" and its id for a group, else empty.
        QString groupKey;
        QString groupName;
        /// The user names of those who take part.
        QStringList members;
        /// "direct", "driver", "group" or "kordano".
        QString type = "direct";
        /// Oldest first, as the backend keeps them: "id", "sender_id", "content", "message_type", "file_url" and
        /// "created_at".
        Json::Array messages;
        QSet<QString> unreadBy;
    };

    struct Block {
        QString blocker;
        QString blocked;
        QString blockedAt;
    };

    struct File {
        /// As it came, under the name that it came with.
        Request::Part upload;
    };

    std::vector<Thread> threads;
    std::vector<Block> blocks;
    /// By the last segment of their path under /uploads/chat/.
    QMap<QString, File> files;
    qint64 nextId = 1000;
};

} // namespace sandbox
