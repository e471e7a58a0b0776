#pragma once

#include <QSqlDatabase>

/// Opens an SQLite database in memory under a connection name of the caller's, from any thread.
///
/// Qt makes its table of database drivers at the first use without a lock, and registers the table's clean-up each time
/// it finds the table unmade. The exchange and the bank open their books on threads of their own at the same moment, so
/// the clean-up could be registered twice; at the end of the process the second one then registers itself again
/// without end, and the process never exits. The table is therefore made once, under a lock, before any connection.
QSqlDatabase OpenMemoryDatabase(const QString& connection);
