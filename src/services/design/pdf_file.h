#pragma once

#include "platform/task.h"

#include <QByteArray>
#include <QString>

/// A PDF that the backend sent, kept in the user's documents folder and opened with its default application.
struct PdfFile {
    enum class Outcome {
        Opened,
        /// Nothing on this machine opens PDF files.
        NoApplication,
        /// Saved, but it did not open.
        NotOpened,
    };

    /// The stem with every character outside A-Z, a-z, 0-9, "_" and "-" replaced, and ".pdf": a text from the
    /// backend cannot leave the folder or name another file.
    static QString safeName(const QString& stem);
    /// Replaces a file of that name once the new one is whole. Fails with the system's reason when the folder or the
    /// file cannot be written, and leaves the earlier file as it was.
    static Task<PdfFile> saveAndOpen(QByteArray bytes, QString stem);

    QString path;
    Outcome outcome = Outcome::NotOpened;
};
