#pragma once

#include <QDateTime>

// How long ago something happened, in the short forms of the messaging screens. Each takes the time as the backend
// or the client wrote it, ISO 8601 with or without a zone, and gives an empty text for one that does not parse.

/// "3d", "5h", "12m" or "Now"; a time in the future is "Now".
QString formatMessageAge(const QString& time, const QDateTime& now);
/// As formatMessageAge(), and beyond seven whole days the date in the pattern of the date setting.
QString formatLastMessageTime(const QString& time, const QDateTime& now, const QString& datePattern);
/// "2 days ago", "1 month ago", "Just now": the English words of the blocked users' list.
QString formatBlockedTime(const QString& time, const QDateTime& now);
