#include "platform/failure.h"
#include "services/design/saved_file.h"
#include "support/full_disk.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

namespace {

using enum SavedFile::IfTaken;

QByteArray contentOf(const QString& path) {
    QFile file{path};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

QStringList filesIn(const QString& folder) {
    return QDir{folder}.entryList(QDir::Files | QDir::Hidden | QDir::System);
}

/// The reason that the save gave, or nothing when it went through.
QString reasonOf(const QString& path, const QByteArray& bytes, SavedFile::IfTaken ifTaken) {
    try {
        SavedFile::write(path, bytes, ifTaken);
        return {};
    } catch (const Failure& failure) {
        return failure.message();
    }
}

} // namespace

TEST(SavedFile, ASaveThatIsNotWholeLeavesTheEarlierFileAndNothingElse) {
    const struct {
        SavedFile::IfTaken ifTaken;
        qsizetype size;
        bool isDiskFull;
        QString reason;
    } cases[] = {
        {Replace, 16, true, "File too large"},
        {Replace, 1024 * 1024, true, "File too large"},
        {Fail, 16, true, "File too large"},
        {Fail, 16, false, "File exists"},
    };
    for (const auto& [ifTaken, size, isDiskFull, reason] : cases) {
        const QTemporaryDir folder;
        const QString path = folder.filePath("Product_Invoice_1052.pdf");
        SavedFile::write(path, "%PDF earlier", Replace);
        std::optional<FullDisk> full;
        if (isDiskFull)
            full.emplace();
        const QString said = reasonOf(path, QByteArray(size, 'x'), ifTaken);
        full.reset();
        EXPECT_EQ(said, reason) << size;
        EXPECT_EQ(contentOf(path), "%PDF earlier");
        EXPECT_EQ(filesIn(folder.path()), QStringList{"Product_Invoice_1052.pdf"});
    }
}

TEST(SavedFile, ItsFolderIsMadeUnlessAFileStandsInTheWay) {
    const QTemporaryDir home;
    const QString path = home.filePath("Downloads/chat/note.pdf");
    SavedFile::write(path, "%PDF", Fail);
    EXPECT_EQ(contentOf(path), "%PDF");

    SavedFile::write(home.filePath("Documents"), "not a folder", Fail);
    EXPECT_EQ(reasonOf(home.filePath("Documents/Invoice.pdf"), "%PDF", Replace), "Not a directory");
    EXPECT_EQ(filesIn(home.path()), QStringList{"Documents"});
}

TEST(SavedFile, ANewFileHasTheModesThatTheUsersUmaskGivesNewFiles) {
    const mode_t before = ::umask(0);
    for (const mode_t mask : {mode_t{077}, mode_t{022}, mode_t{002}}) {
        ::umask(mask);
        const QTemporaryDir folder;
        for (const SavedFile::IfTaken ifTaken : {Replace, Fail}) {
            const QString path = folder.filePath(ifTaken == Replace ? "Invoice.pdf" : "chat.pdf");
            SavedFile::write(path, "%PDF", ifTaken);
            struct stat made{};
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &made), 0);
            EXPECT_EQ(made.st_mode & 0777, 0666 & ~mask)
                << QFileInfo{path}.fileName().toStdString() << " under " << std::oct << mask;
        }
    }
    ::umask(before);
}

TEST(SavedFile, AReadOnlyFolderGivesTheSystemsReasonOnEitherRoad) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "Modes do not bind the superuser";
    for (const SavedFile::IfTaken ifTaken : {Replace, Fail}) {
        const QTemporaryDir folder;
        const QString path = folder.filePath("Downloads/receipt.pdf");
        SavedFile::write(folder.filePath("Downloads/earlier.pdf"), "%PDF earlier", Fail);
        QFile::setPermissions(folder.filePath("Downloads"), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(reasonOf(path, "%PDF", ifTaken), "Permission denied");
        QFile::setPermissions(folder.filePath("Downloads"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(filesIn(folder.filePath("Downloads")), QStringList{"earlier.pdf"});
    }
}
