#include "core/business/host_query.h"

#include "core/host/host_link.h"

std::vector<FieldList> QueryHostRows(const QString& queryId, const FieldList& params)
{
    TDataInfo info;
    InitListDataInfo(info, params.ToLines());
    if (!HostApp || !HostApp->CallService("RoRarar.Simple", queryId, info) || !(info.kind & TDataInfo::DATA_SET)
        || !info.dataSet)
        return {};

    std::vector<FieldList> rows;
    for (const Record& record : info.dataSet->Records()) {
        FieldList& row = rows.emplace_back();
        for (const Field& field : info.dataSet->Fields())
            row.Add(field.name, record.Text(field.name));
    }
    return rows;
}
