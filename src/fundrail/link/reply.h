#pragma once

// How the body of a reply frame becomes rows.

#include "platform/data_set.h"

#include <QStringList>

namespace fundrail {

/// The names of the columns that are rewritten for display.
struct FieldLists {
    QStringList money;
    QStringList dates;
    QStringList times;
};

/// Row 1 holds the names and row 2 the first values; columns count from 0. Empty outside the body.
QString GetReplyField(const QByteArray& body, int row, int columnCount, int column);

/// yyyymmdd as yyyy-mm-dd. A shorter text stays as it is.
QString FormatDateField(const QString& text);

/// hhmmss as hh:mm:ss. A shorter text stays as it is.
QString FormatTimeField(const QString& text);

/// Appends the body's rows; a set without fields takes them from the body's names row. Raises an `Error` at the first
/// value that cannot be stored, and keeps the rows before it.
void FillDataSet(DataSet& rows, const QByteArray& body, int columnCount, const FieldLists& lists);

} // namespace fundrail
