#pragma once

#include "platform/storage.h"

class SqliteDriver : public Sqlite {
public:
    std::unique_ptr<Database> open(const QString& path) override;
};
