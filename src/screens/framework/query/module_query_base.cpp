#include "screens/framework/query/module_query_base.h"

#include "controls/input/control_events.h"
#include "core/host/host_link.h"
#include "core/params/texts.h"
#include "core/requests/unknown_outcomes.h"
#include "core/session/wares.h"
#include "core/settings/self_params.h"
#include "core/text/delimited_text.h"
#include "platform/error.h"

#include <QScopeGuard>

namespace {

constexpr int PROGRESS_STEP = 100;
constexpr int CAPTION_WIDTH = 64;
constexpr char CHECK_FIELD[] = "CHECK";

} // namespace

TTZPFrameQueryBase::TTZPFrameQueryBase()
    : RzPanel1(MakeControl<FlatPanel>("RzPanel1", "查询条件"))
{
    Q7Container->SetFrameWidth(2);
    for (TQ7Container* container : {Q7Container, Q7ContainerTool}) {
        SetTag(container, TAG_NO_THEME);
        container->SetColor(SCREEN_COLOR);
    }
    RzPanel1->setFixedWidth(CAPTION_WIDTH);
    RzPanel1->SetAlignment(Qt::AlignLeft);
    RzPanel1->SetColor(SCREEN_COLOR);
    RzPanel1->SetBorder(PanelBorder::Flat, sdRight);
    ConditionLayout->addWidget(RzPanel1);
    btnExport->hide();

    EventsOf(cxGridDBTableView)->onKeyDown.Add(this, [this](KeyStroke& key) {
        if (key.Is(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier))
            TMessBoxClass::ShowInfo(
                Format("功能码：%s    节点名: %s    协议号：%s", functionCode_, GridID(), ProtocolText()));
    });
}

void TTZPFrameQueryBase::RefreshFrame()
{
    TFrameQueryBase::RefreshFrame();
    if (GetSelfParams().Config.AutoQuery && AutoQuery)
        ExecuteQuery();
}

void TTZPFrameQueryBase::SetFunctionCode(const QString& code)
{
    if (SameText(code, functionCode_))
        return;
    functionCode_ = code;
    InitQueryDefinition();
}

void TTZPFrameQueryBase::SetKeyFields(const QString& commaText)
{
    keyFields_ = commaText;
    GridData().SetKeyFields(SplitQuotedList(commaText));
}

void TTZPFrameQueryBase::AddRow(const QString& row)
{
    if (const QString complete = CompleteRow(row); !complete.isEmpty())
        GridData().Append(complete);
}

void TTZPFrameQueryBase::SetAllChecks(CheckMode mode)
{
    if (!GridData().HasField(CHECK_FIELD))
        return;
    const QuerySuspension suspension(*this);
    const LoadScope load(GridData());
    for (const Record& record : GridData().Records().Records()) {
        const bool checked = mode == CheckMode::Invert ? !record[CHECK_FIELD].AsBoolean() : mode == CheckMode::Set;
        GridData().SetText(record.Row(), CHECK_FIELD, checked ? "1" : "0");
    }
}

std::vector<GridRow> TTZPFrameQueryBase::CheckedRows() const
{
    std::vector<GridRow> rows;
    for (const Record& record : GridData().Records().Records()) {
        if (record[CHECK_FIELD].AsInteger() == 1)
            rows.push_back(GridData().RowAt(record.Row()));
    }
    return rows;
}

QStringList TTZPFrameQueryBase::GetCheckedValues(const QString& fieldName) const
{
    QStringList values;
    if (GridData().HasField(fieldName)) {
        for (const GridRow& row : CheckedRows())
            values.append(row.Text(fieldName));
    }
    return values;
}

void TTZPFrameQueryBase::MarkRowOpt(const QString& fieldName)
{
    if (const auto row = CurrentRow(); row && row->Has(fieldName))
        SetRowValue(*row, "OPT", "NULL");
}

void TTZPFrameQueryBase::InitFrame()
{
    TFrameQueryBase::InitFrame();
    const TPathFiles& paths = GetSelfParams().Paths;
    Formatter->LayoutFile = paths.User.Root + paths.GetModuleFile(".dat");
    // What the exchange may have done after an unknown outcome shows in the lists that are on screen.
    GetUnknownOutcomes().Listen(this, [this] {
        if (isVisible())
            QueryIfIdle();
    });
}

const TFunctionCodeItem* TTZPFrameQueryBase::LoadDefinition(const QString& group)
{
    const TFunctionCodeItem* item = GetSelfParams().FunctionCodeXML.FindCode(group, functionCode_);
    if (!item) {
        ResetQueryInfo();
        return nullptr;
    }
    SetFrameCaption(Trim(item->FunctionName));
    TemplateVars = Trim(item->Comm2);
    AutoQuery = GetDelimitedValue("AutoQuery", item->Comm3, u',') != "N";
    SetGridID(item->GridID);
    SetKeyFields(Trim(item->Comm1));
    if (keyFields_.isEmpty())
        GridData().SetKeyFields(cxGridDBTableView->Options().keyFieldName.split(u';', Qt::SkipEmptyParts));
    return item;
}

void TTZPFrameQueryBase::LoadData(int rowCount, const QString& hint)
{
    Load(rowCount, hint, [this] {
        ReportProgress(Progress::Start);
        const auto end = qScopeGuard([this] { ReportProgress(Progress::End); });
        LoadRows();
    });
}

void TTZPFrameQueryBase::BeforeAddRow(QString& row)
{
    if (OnBeforeAddRow)
        OnBeforeAddRow(row);
}

void TTZPFrameQueryBase::Load(int rowCount, const QString& hint, const std::function<void()>& fill)
{
    RowTotal = rowCount;
    QString failure;
    {
        const QuerySuspension suspension(*this);
        const LoadScope load(GridData());
        GridData().Clear();
        Guarded(fill, [&](const QString& reason) { failure = Format("数据更新失败,原因:%s", reason); });
        ApplyGridFilter();
    }
    cxGridDBTableView->FocusRow(0);

    if (!failure.isEmpty()) {
        TLogsClass::WriteDailyError(failure);
        HostNotify(failure, NoticeKind::RequestFailed);
    } else if (!IsBlank(hint)) {
        ShowHostText(ValueText("v2025", TParams::IsLoggedIn() ? hint : QString(), rowCount));
    }
}

void TTZPFrameQueryBase::AddRows(const std::function<QString(int)>& rowAt)
{
    ReportProgress(Progress::Start);
    const auto end = qScopeGuard([this] { ReportProgress(Progress::End); });
    for (int index = 0; index < RowTotal; ++index) {
        if (index % PROGRESS_STEP == 0)
            ReportProgress(Progress::Step, index);
        AddRow(rowAt(index));
    }
}

QString TTZPFrameQueryBase::CompleteRow(QString row)
{
    BeforeAddRow(row);
    if (IsBlank(row))
        return {};
    if (!TemplateVars.isEmpty())
        row += FIELD_SEPARATOR + ExpandTemplateVars(TemplateVars, FieldList::Parse(row)).ToText();
    return row;
}

void TTZPFrameQueryBase::ReportProgress(Progress code, int position) const
{
    if (HostApp && !IsShortcutOn(Shortcut::NoProcessBarFlag))
        HostApp->ReportProgress(RowTotal, code == Progress::Step ? position : 0);
}

void TTZPFrameQueryBase::ShowHostText(const QString& text) const
{
    HostNotify(text, NoticeKind::Information);
}

QString TTZPFrameQueryBase::ProtocolText() const
{
    return Format("0x%.2x", ProtocolNumber);
}
