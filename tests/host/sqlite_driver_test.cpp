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

std::optional<Failure::Kind> failureKindOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure.kind();
    }
    return std::nullopt;
}

// Only a damaged file is told as such: its owner may then make it anew, which must not befall a file that is merely
// out of reach.
TEST(SqliteDriver, FailsOnWhatIsNoDatabaseAndTellsDamageApart) {
    const QTemporaryDir folder;
    writeFile(folder.filePath("damaged.db"), QByteArray{4096, 'x'});
    EXPECT_EQ(failureKindOf([&] { SqliteDriver{}.open(folder.path()); }), Failure::Kind::Platform);
    EXPECT_EQ(failureKindOf([&] { SqliteDriver{}.open(folder.filePath("damaged.db"))->execute("CREATE TABLE t (a)"); }),
        Failure::Kind::Format);

    // A sound header over a page that is not: the damage shows once the table is read.
    const QString torn = folder.filePath("torn.db");
    {
        const auto database = SqliteDriver{}.open(torn);
        database->execute("CREATE TABLE t (a)");
        database->execute("INSERT INTO t VALUES (1)");
    }
    QFile file{torn};
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(file.size() - 4096));
    file.write(QByteArray{4096, '\xff'});
    file.close();
    EXPECT_EQ(failureKindOf([&] { SqliteDriver{}.open(torn)->execute("SELECT a FROM t"); }), Failure::Kind::Format);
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
