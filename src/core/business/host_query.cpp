#include "core/business/host_query.h"

#include "core/host/host_link.h"

std::vector<FieldList> QueryHostRows(const QString& queryId, const FieldList& params)
{
    TDataInfo info;
    InitListDataInfo(info, params.ToLines());
    if (!HostApp || !HostApp->CallService("RoRarar.Simple", queryId, info) || !(info.kind & TDataInfo::DATA_SET))
        return {};

    std::vector<FieldList> rows;
    for (const QStringList& texts : info.dataSet.rows) {
        FieldList& row = rows.emplace_back();
        for (qsizetype field = 0; field < info.dataSet.fields.size(); ++field)
            row.Add(info.dataSet.fields[field], texts.value(field));
    }
    return rows;
}
