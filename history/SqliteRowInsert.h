#pragma once

#include <QString>

#include <optional>

class QSqlDatabase;
class RowBatch;

// Inserts a batch into a SQLite connection in groups of bound rows, through the SQLite handle
// beneath Qt's driver, which costs more per statement than SQLite's own work on a row. Debian's
// driver uses the system's SQLite library, the one linked here. None when every row went in;
// otherwise SQLite's reason.
std::optional<QString> insertThroughSqliteHandle(const QSqlDatabase &database, const RowBatch &rows);
