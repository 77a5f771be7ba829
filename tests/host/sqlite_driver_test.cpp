#include "host/components/sqlite_driver.h"

#include "host/files.h"

namespace {

TEST(SqliteDriver, KeepsRowsAndTreatsArgumentsAsData) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("cache/index.db");
    const QVariantList row{"'); DROP TABLE pictures; --", qint64{1} << 40};
    {
        const auto database = SqliteDriver{}.open(path);
        database->execute("CREATE TABLE pictures (url TEXT PRIMARY KEY, size INTEGER)");
        database->execute("INSERT INTO pictures VALUES (?, ?)", row);
        EXPECT_THROW(database->execute("INSERT INTO pictures VALUES (?, ?)", row), Failure);
    }
    EXPECT_TRUE(SqliteDriver{}.open(path)->execute("SELECT url, size FROM pictures") == QList<QVariantList>{row});
}

TEST(SqliteDriver, FailsOnWhatIsNoDatabase) {
    const QTemporaryDir folder;
    writeFile(folder.filePath("damaged.db"), QByteArray{4096, 'x'});
    EXPECT_THROW(SqliteDriver{}.open(folder.path()), Failure);
    EXPECT_THROW(SqliteDriver{}.open(folder.filePath("damaged.db"))->execute("CREATE TABLE t (a)"), Failure);
}

TEST(SqliteDriver, TheDatabaseAndItsJournalAreTheUsersOnly) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("index.db");
    const auto database = SqliteDriver{}.open(path);
    database->execute("CREATE TABLE t (a)");
    database->execute("BEGIN");
    database->execute("INSERT INTO t VALUES (1)");
    EXPECT_TRUE(isPrivate(path));
    EXPECT_TRUE(isPrivate(path + "-journal"));
    database->execute("COMMIT");

    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    SqliteDriver{}.open(path);
    EXPECT_TRUE(isPrivate(path)) << "A file of an earlier version is made private too";
}

} // namespace
