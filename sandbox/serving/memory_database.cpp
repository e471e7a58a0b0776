#include "sandbox/serving/memory_database.h"

#include <QStringList>

#include <mutex>

QSqlDatabase OpenMemoryDatabase(const QString& connection)
{
    static std::once_flag driversMade;
    std::call_once(driversMade, [] { static_cast<void>(QSqlDatabase::drivers()); });
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
    database.setDatabaseName(":memory:");
    database.open();
    return database;
}
