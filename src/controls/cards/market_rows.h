#pragma once

// The rows of a templated grid, and the rules that filter and sort them.

#include "controls/cards/comparison.h"
#include "controls/cards/row_fields.h"
#include "platform/data_set.h"

#include <vector>

struct TMarketData {
    int index = 0; ///< Its position among all rows.
    QString key;
    QString text; ///< Its entries, with a `ROW_SEPARATOR` before and after.
    RowFields fields;
};

enum class FilterOrigin { RunTime, Template };

/// Keeps the rows whose field stands in a given relation to a value.
class TFilterItem {
public:
    /// `value` may be "{NAME}" for another field of the row. Integers and floats compare as numbers, all else as text.
    /// Raises an `Error` for an unknown symbol, and for "in" or "not in" on anything but a string.
    TFilterItem(const QString& field, FieldType fieldType, const QString& symbol, const QString& value,
                FilterOrigin origin);

    FilterOrigin Origin() const { return origin_; }
    bool Accepts(const RowFields& row) const;

private:
    bool AcceptsNumbers(const QString& left, const QString& right) const;

    QString field_;
    FieldType fieldType_;
    RowComparison comparison_;
    QString value_;
    FilterOrigin origin_;
};

struct TSortItem {
    QString field;
    Qt::SortOrder direction = Qt::AscendingOrder;
};

/// Orders positions into `rows`; ties keep their order. A field whose values are all numbers (or empty) sorts by
/// value, any other as upper-case text padded with "0" on the left.
void SortRows(std::vector<int>& positions, const std::vector<TMarketData>& rows, const std::vector<TSortItem>& sorts);
