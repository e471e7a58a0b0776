#include "screens/framework/query/today_query_frame.h"

#include "controls/input/handlers.h"

#include <QTimer>

namespace {

constexpr int UPDATE_INTERVAL_MS = 1000;

} // namespace

TTZPFrameThisQueryBase::TTZPFrameThisQueryBase()
    : tmrUpdate(new QTimer(this))
{
    Q7ContainerTool->hide();
    tmrUpdate->setObjectName("tmrUpdate");
    tmrUpdate->setInterval(UPDATE_INTERVAL_MS);
    connect(tmrUpdate, &QTimer::timeout, this, [this] { RunHandler([this] { QueryIfIdle(); }); });
}

void TTZPFrameThisQueryBase::RunQuery(const QString& params)
{
    if (ProtocolNumber == 0 || !FrameWindow())
        return;
    request_.SetKeyFields(KeyFields());
    if (request_.Execute(static_cast<std::uint16_t>(ProtocolNumber), params, RequestExtra))
        Load(request_.GetCount(), FrameCaption(), [this] { LoadRows(); });
}

void TTZPFrameThisQueryBase::UpdateRow(const QString& row, bool remove)
{
    const QString complete = CompleteRow(row);
    if (complete.isEmpty())
        return;
    if (remove)
        GridData().RemoveByKey(complete);
    else
        GridData().Merge(complete);
}

void TTZPFrameThisQueryBase::InitFrame()
{
    TTZPFrameQueryBase::InitFrame();
    request_.SetOwnerWindow(FrameWindow());
}

void TTZPFrameThisQueryBase::InitQueryDefinition()
{
    if (const TFunctionCodeItem* item = LoadDefinition("QueryFrame")) {
        const int command = ParseInt(Trim(item->FunctionAlias)).value_or(0);
        ProtocolNumber = std::in_range<std::uint16_t>(command) ? command : 0;
        RequestExtra = FieldList::Parse(Trim(item->Comm3));
    }
}

void TTZPFrameThisQueryBase::LoadRows()
{
    AddRows([this](int index) { return request_.Rows()[index].ToText(); });
}
