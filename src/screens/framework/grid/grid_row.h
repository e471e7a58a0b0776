#pragma once

#include "platform/data_set.h"

/// A copy of one row of a grid. It stays good while boxes are open and pushes change the grid, and the grid can find
/// its row again by it.
class GridRow {
public:
    /// Null for a field that the grid lacks.
    const Value& operator[](const QString& field) const { return values_.At(0)[field]; }
    bool Has(const QString& field) const { return values_.HasField(field); }

    /// The field as trimmed text.
    QString Text(const QString& field) const;
    Currency Amount(const QString& field) const { return (*this)[field].AsCurrency(); }

    /// Every field in order as NAME=value, each followed by 0x01.
    QString ToText() const;

private:
    friend class TMemDataSet;
    GridRow(const DataSet& set, int row, std::int64_t serial, QString key);

    DataSet values_;
    std::int64_t serial_;
    QString key_;
};

/// Every field of the record in order as NAME=value, each followed by 0x01.
QString RecordText(const DataSet& set, int row);
