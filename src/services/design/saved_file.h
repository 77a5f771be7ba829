#pragma once

#include <QByteArray>
#include <QString>

/// A file that the user asked to keep: it is on disk whole under its name, or the save fails and leaves nothing of it.
namespace SavedFile {

/// What becomes of a file that has the name already.
enum class IfTaken {
    /// It is replaced, once the new one is whole.
    Replace,
    /// It stays as it is, and the save fails.
    Fail,
};

/// Makes the folder when it is missing, writes every byte into a file beside the target, flushes them to disk, and
/// only then gives that file the target's name. Fails, with the system's reason ("No space left on device"), when
/// the folder cannot be made or a byte cannot be written; what had the name before stays as it was, and no part of
/// the new file is left behind.
void write(const QString& path, const QByteArray& bytes, IfTaken ifTaken);

} // namespace SavedFile
