/*
 * Copies one row of a data set into a one-row set of its own, and writes a record out as text.
 */
#include "screens/framework/grid/grid_row.h"

#include "platform/text.h"

GridRow::GridRow(const DataSet& set, int row, std::int64_t serial, QString key)
    : values_(set.Fields())
    , serial_(serial)
    , key_(std::move(key))
{
    // The set starts with fields but no rows, so row 0 has to be there before the loop fills it.
    values_.Append();
    for (int field = 0; field < set.FieldCount(); ++field)
        values_.Set(0, field, set.Get(row, field));
}

QString GridRow::Text(const QString& field) const
{
    return Trim((*this)[field].AsString());
}

QString GridRow::ToText() const
{
    return RecordText(values_, 0);
}

QString RecordText(const DataSet& set, int row)
{
    QString text;
    for (int field = 0; field < set.FieldCount(); ++field)
        text.append(set.Fields()[field].name).append(u'=').append(set.Get(row, field).AsString()).append(u'\x01');
    return text;
}
