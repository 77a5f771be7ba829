#include "services/design/pdf_file.h"

#include "platform/desktop.h"
#include "platform/failure.h"
#include "services/design/saved_file.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString documentsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        throw Failure{"No documents folder", Failure::Kind::Platform};
    return folder;
}

Task<PdfFile::Outcome> openWithDefaultApplication(QString path) {
    using enum FileOpener::Result;
    try {
        switch (co_await component<FileOpener>().open(path)) {
        case Opened: co_return PdfFile::Outcome::Opened;
        case NoApplication: co_return PdfFile::Outcome::NoApplication;
        case Failed: break;
        }
    } catch (const Failure&) {
        // A machine without the component still has the file.
    }
    co_return PdfFile::Outcome::NotOpened;
}

} // namespace

QString PdfFile::safeName(const QString& stem) {
    QString name = stem;
    for (QChar& c : name) {
        const bool isSafe =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!isSafe)
            c = '_';
    }
    return name + ".pdf";
}

Task<PdfFile> PdfFile::saveAndOpen(QByteArray bytes, QString stem) {
    const QString path = QDir{documentsFolder()}.filePath(safeName(stem));
    SavedFile::write(path, bytes, SavedFile::IfTaken::Replace);
    co_return PdfFile{.path = path, .outcome = co_await openWithDefaultApplication(path)};
}
