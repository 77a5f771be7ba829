#include "services/design/saved_file.h"

#include "platform/failure.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

Failure failure(const QString& reason) {
    return Failure{reason, Failure::Kind::Platform};
}

void makeFolder(const QString& folder) {
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error)
        throw failure(QString::fromStdString(error.message()));
}

/// A buffered write can be taken in and fail only when the buffer goes out, and a flushed one only when the system
/// writes it to the disk: each step is checked.
void writeWhole(QFileDevice& file, const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw failure(file.errorString());
    if (::fsync(file.handle()) != 0)
        throw failure(QString::fromLocal8Bit(std::strerror(errno)));
}

/// Read where the system tells it, since setting it to learn it would change it meanwhile for the other threads.
mode_t userUmask() {
    QFile status{"/proc/self/status"};
    if (status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("Umask:"))
                continue;
            bool isNumber = false;
            const uint mask = line.mid(6).trimmed().toUInt(&isNumber, 8);
            return isNumber ? mode_t(mask & 0777) : mode_t{022};
        }
    }
    return 022;
}

void replace(const QString& path, const QByteArray& bytes) {
    QSaveFile file{path};
    if (!file.open(QIODevice::WriteOnly))
        throw failure(file.errorString());
    writeWhole(file, bytes);
    if (!file.commit())
        throw failure(file.errorString());
}

void addNew(const QString& path, const QByteArray& bytes) {
    const QFileInfo target{path};
    // Hidden meanwhile, and removed with the object unless it got its name.
    QTemporaryFile file{target.dir().filePath('.' + target.fileName() + ".XXXXXX")};
    if (!file.open())
        throw failure(file.errorString());
    writeWhole(file, bytes);
    // A temporary file is the owner's only; the saved one gets what the user's umask gives new files, as the other
    // road's does. A private chat's file stays private for a user whose umask says so.
    if (::fchmod(file.handle(), 0666 & ~userUmask()) != 0)
        throw failure(QString::fromLocal8Bit(std::strerror(errno)));
    // Unlike a copy, the rename never replaces a file that took the name meanwhile.
    if (!file.rename(path))
        throw failure(file.errorString());
    file.setAutoRemove(false);
}

} // namespace

namespace SavedFile {

void write(const QString& path, const QByteArray& bytes, IfTaken ifTaken) {
    makeFolder(QFileInfo{path}.path());
    if (ifTaken == IfTaken::Replace)
        replace(path, bytes);
    else
        addNew(path, bytes);
}

} // namespace SavedFile
