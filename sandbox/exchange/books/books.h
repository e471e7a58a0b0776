#pragma once

#include "platform/data_set.h"

#include <QSqlQuery>

#include <map>

namespace exchange {

/// A `Value` that a literal can stand for.
class Cell : public Value {
public:
    using Value::Value;
    Cell(const Value& value)
        : Value(value)
    {
    }
    Cell(const char* text)
        : Value(QString::fromUtf8(text))
    {
    }
};

using Cells = std::initializer_list<Cell>;

/// A table of one row, which is what most operations answer with.
class Row {
public:
    Row(std::initializer_list<std::pair<QString, Cell>> cells = {});
    explicit Row(DataSet table); ///< Its first row.

    void Set(const QString& name, const Cell& value); ///< Adds the column when it is new.

    const Value& operator[](const QString& name) const { return table_.At(0)[name]; }
    QString Text(const QString& name) const { return (*this)[name].AsString(); }
    std::int64_t Integer(const QString& name) const { return (*this)[name].AsInteger(); }
    Currency Amount(const QString& name) const { return (*this)[name].AsCurrency(); }

    operator const DataSet&() const { return table_; }

private:
    DataSet table_;
};

/// Rows for one statement to read with `json_each(?)`, each as an array whose `value ->> 0`, `value ->> 1`, ... are
/// what binding its values would give.
class RowBatch {
public:
    void Add(Cells values);
    bool IsEmpty() const { return rows_.isEmpty(); }
    QString Text() const { return u'[' + rows_ + u']'; }

private:
    QString rows_;
};

/// The exchange's database, in memory. A failing statement raises an `Error`.
///
/// A column whose name ends in "$" holds a `Currency` as its raw integer, so that SQL adds it up exactly. Results name
/// their columns in capitals and without that mark: `SELECT price$ * num AS amount$` gives the currency field AMOUNT.
class Books {
public:
    Books();
    ~Books();
    Q_DISABLE_COPY_MOVE(Books)

    /// Runs statements that are separated by ";".
    void Define(const QString& statements);

    int Execute(const QString& sql, Cells arguments = {});         ///< The number of rows changed.
    std::int64_t Insert(const QString& sql, Cells arguments = {}); ///< The new row's id.
    DataSet Select(const QString& sql, Cells arguments = {});
    std::optional<Row> Find(const QString& sql, Cells arguments = {});
    Value Scalar(const QString& sql, Cells arguments = {}); ///< Null without a row.

private:
    QSqlQuery& Run(const QString& sql, Cells arguments);

    QString connection_;
    std::map<QString, QSqlQuery> statements_;
};

/// Dates and times as the books keep them: "20240131" and "09:30:00".
QString BookDate(int daysAgo = 0);
QString BookTime();

} // namespace exchange
