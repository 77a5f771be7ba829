#include "host/components/sqlite_driver.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr auto ownersModes = ownerOnly | QFile::ExeOwner;

// SQLite's primary result codes for a file that is damaged or no database at all.
constexpr int corrupt = 11, notADatabase = 26;

Failure failureOf(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt() & 0xff;
    const bool isDamaged = code == corrupt || code == notADatabase;
    return Failure{"Database error: " + error.text(), isDamaged ? Failure::Kind::Format : Failure::Kind::Platform};
}

/// SQLite gives the journals that it makes the modes of the database, so they are private too.
void makePrivate(const QString& path) {
    if (QFile file{path}; !file.exists())
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly);
    else if (QFileInfo{path}.isFile())
        QFile::setPermissions(path, QFile::permissions(path) & ownersModes);
}

class Connection : public Database {
public:
    ~Connection() override { QSqlDatabase::removeDatabase(m_name); }

    void open(const QString& path) {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", m_name);
        database.setDatabaseName(path);
        if (!database.open())
            throw failureOf(database.lastError());
    }

    QList<QVariantList> execute(const QString& statement, const QVariantList& arguments) override {
        QSqlQuery query{QSqlDatabase::database(m_name)};
        query.setForwardOnly(true);
        if (!query.prepare(statement))
            throw failureOf(query.lastError());
        for (const QVariant& argument : arguments)
            query.addBindValue(argument);
        if (!query.exec())
            throw failureOf(query.lastError());

        const int columnCount = query.record().count();
        QList<QVariantList> rows;
        while (query.next()) {
            QVariantList& row = rows.emplace_back();
            for (int column = 0; column < columnCount; ++column)
                row << query.value(column);
        }
        if (query.lastError().isValid())
            throw failureOf(query.lastError());
        return rows;
    }

private:
    QString m_name = QUuid::createUuid().toString();
};

} // namespace

std::unique_ptr<Database> SqliteDriver::open(const QString& path) {
    QDir{}.mkpath(QFileInfo{path}.path());
    makePrivate(path);
    auto connection = std::make_unique<Connection>();
    connection->open(path);
    return connection;
}
