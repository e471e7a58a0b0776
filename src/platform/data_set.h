#pragma once

#include "platform/currency.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

/// Numbered as the dictionary numbers them.
enum class FieldType { String, Integer, Float, Currency, Boolean, Date, Time, DateTime, Memo, Blob };

struct Field {
    QString name;
    FieldType type = FieldType::String;
    int size = 0; ///< The most code page bytes that a string keeps; 0 is no limit.
};

/// One cell. Null, the default, is neither 0 nor an empty text, but reads as them.
class Value {
public:
    using Variant = std::variant<std::monostate, QString, std::int64_t, double, Currency, bool, QDate, QTime, QDateTime,
                                 QByteArray>;

    Value() = default;

    template <typename T>
    requires std::constructible_from<Variant, T> Value(T value)
        : data_(std::move(value))
    {
    }

    /// The text as a value of that type: null when it is blank (for other types than text), none when it does not fit.
    /// Dates are yyyy-mm-dd or yyyymmdd, times hh:mm:ss or hhmmss.
    static std::optional<Value> Parse(const QString& text, FieldType type);

    bool IsNull() const { return data_.index() == 0; }
    const Variant& Data() const { return data_; }

    // What cannot be converted reads as 0, false or empty.
    QString AsString() const;
    std::int64_t AsInteger() const;
    double AsFloat() const;
    Currency AsCurrency() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const;

    bool operator==(const Value&) const = default;

private:
    Variant data_;
};

class DataSet;

/// A view of one row of a data set, good until a row is removed. A field that the set lacks reads as null.
class Record {
public:
    Record(const DataSet& set, int row)
        : set_(&set)
        , row_(row)
    {
    }

    int Row() const { return row_; }
    const Value& operator[](int field) const;
    const Value& operator[](const QString& field) const;
    QString Text(const QString& field) const { return (*this)[field].AsString(); }

private:
    const DataSet* set_;
    int row_;
};

/// A table in memory with typed fields, whose names are matched without regard to case.
///
/// Row numbers count all rows. The filter hides rows from `Records`, `Find` and the current row, and from nothing else.
class DataSet {
public:
    using Filter = std::function<bool(const Record&)>;

    DataSet() = default;
    explicit DataSet(const std::vector<Field>& fields);

    /// A set whose fields are all texts without a limit.
    static DataSet OfTexts(const QStringList& names);

    int AddField(const Field& field);
    const std::vector<Field>& Fields() const { return fields_; }
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    int IndexOf(const QString& name) const; ///< The first field of that name, or -1.
    bool HasField(const QString& name) const { return IndexOf(name) >= 0; }

    int RowCount() const { return static_cast<int>(rows_.size()); }
    Record At(int row) const { return {*this, row}; }
    const Value& Get(int row, int field) const; ///< Null outside the table.

    /// Adds a row of the values as they are, filled up with nulls, and gives its number.
    int Append(std::vector<Value> values = {});

    /// Adds a row by `SetText` for each field in turn.
    int AppendTexts(const QStringList& texts);

    void Set(int row, int field, Value value); ///< Does nothing outside the table.
    void Set(int row, const QString& field, Value value) { Set(row, IndexOf(field), std::move(value)); }

    /// Stores the text in the field's type. When it does not fit, the cell becomes null and the answer is false.
    bool SetText(int row, int field, const QString& text);

    void Remove(int row);
    void ClearRows();

    void SetFilter(Filter filter) { filter_ = std::move(filter); } ///< An empty one shows every row.
    bool Accepts(int row) const { return !filter_ || filter_(At(row)); }
    std::vector<Record> Records() const;

    /// The first record whose field, as trimmed text, is `text`.
    std::optional<Record> Find(const QString& field, const QString& text,
                               Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const;

    /// The row made current, or the nearest that the filter accepts; at first that is the first one.
    std::optional<Record> Current() const;
    void SetCurrent(int row) { current_ = row; }

private:
    bool Contains(int row, int field) const;

    std::vector<Field> fields_;
    QHash<QString, int> fieldIndexes_;
    std::vector<std::vector<Value>> rows_;
    Filter filter_;
    int current_ = 0;
};
