#include "core/session/table_reading.h"

#include "core/host/host_link.h"
#include "core/params/params.h"
#include "core/session/session.h"
#include "platform/error.h"
#include "platform/format.h"

namespace {

FieldList RowOf(const DataSet& table, int row)
{
    FieldList fields;
    for (int field = 0; field < table.FieldCount(); ++field)
        fields.Add(table.Fields()[field].name, table.Get(row, field).AsString());
    return fields;
}

} // namespace

void ReadResourceRows(const QString& table, const QStringList& required,
                      const std::function<void(const FieldList&)>& read)
{
    const DataSet* rows = FindDataSet(table);
    if (!rows || rows->RowCount() == 0)
        return;
    const auto readAll = [&] {
        for (const QString& column : required) {
            if (!rows->HasField(column))
                throw Error(Format("字段[%s]不存在", column));
        }
        for (int row = 0; row < rows->RowCount(); ++row)
            read(RowOf(*rows, row));
    };
    Guarded(readAll, [&](const QString& reason) {
        const QString text = Format("[%s]系统参数加载失败,原因:%s", table, reason);
        TLogsClass::WriteDailyError(text);
        HostShowError(text);
    });
}
