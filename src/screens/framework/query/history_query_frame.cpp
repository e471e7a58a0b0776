#include "screens/framework/query/history_query_frame.h"

#include "core/host/host_link.h"
#include "core/params/params.h"

namespace {

constexpr int DATE_EDIT_WIDTH = 100;

} // namespace

TTZPFrameShareQueryBase::TTZPFrameShareQueryBase()
    : edtBeginDate(MakeControl<TQ7DateEdit>("edtBeginDate", "开始日期"))
    , edtEndDate(MakeControl<TQ7DateEdit>("edtEndDate", "结束日期"))
{
    for (TQ7DateEdit* edit : {edtBeginDate, edtEndDate}) {
        edit->setFixedWidth(DATE_EDIT_WIDTH);
        edit->SetTabOnEnter(true);
        AddField(ConditionLayout, edit);
    }
}

void TTZPFrameShareQueryBase::ExecuteQuery()
{
    if (IsBlank(HostFunctionCode) || !HostApp)
        return;
    for (const auto& [name, edit] : {std::pair{"BDATE", edtBeginDate}, {"EDATE", edtEndDate}}) {
        if (!edit->isHidden())
            RequestParams.Set(name, edit->GetDate().toString("yyyyMMdd"));
    }

    TDataInfo info;
    InitListDataInfo(info, RequestParams.ToLines());
    if (!HostApp->CallService("RoRarar.Simple", HostFunctionCode, info))
        HostNotify(info.text, NoticeKind::RequestFailed);
    else if (info.kind & TDataInfo::DATA_SET) {
        DataSet answer = DataSet::OfTexts(info.dataSet.fields);
        for (const QStringList& row : info.dataSet.rows)
            answer.AppendTexts(row);
        Load(answer.RowCount(), FrameCaption(), [&] { LoadDataSet(answer); });
    }
}

void TTZPFrameShareQueryBase::InitFrame()
{
    TTZPFrameQueryBase::InitFrame();
    for (TQ7DateEdit* edit : {edtBeginDate, edtEndDate})
        edit->SetDate(TParams::GetServerTime().date());
}

void TTZPFrameShareQueryBase::InitQueryDefinition()
{
    const TFunctionCodeItem* item = LoadDefinition("CommonFrame");
    if (!item)
        return;
    HostFunctionCode = Trim(item->FunctionAlias);
    RequestParams = FieldList::Parse(SplitQuotedList(item->FormID).join(FIELD_SEPARATOR));
    for (TQ7DateEdit* edit : {edtBeginDate, edtEndDate})
        edit->setHidden(item->FormID.contains("NOFILTER"));
}

void TTZPFrameShareQueryBase::LoadDataSet(const DataSet& dataSet)
{
    AddRows([&](int index) { return RecordText(dataSet, index); });
}
