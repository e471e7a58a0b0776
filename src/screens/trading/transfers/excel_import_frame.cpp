/*
 * Shows the send table as a grid and lets the trader fill it by hand or from a workbook, delete
 * rows and send the checked ones. The in-memory table is the source: ExecuteQuery passes its count
 * on and LoadRows copies its rows into the grid. A batch runs through SendChecked, which calls
 * SendRow for one row after another until a step tells it to stop. SendRow marks and sends through
 * the send table's functions, and FollowTable then brings the grid row into line.
 */
#include "screens/trading/transfers/excel_import_frame.h"

#include "core/host/host_link.h"
#include "core/host/module_files.h"
#include "core/params/texts.h"
#include "core/params/words.h"
#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "platform/error.h"
#include "platform/file_dialogs.h"
#include "platform/files.h"
#include "platform/workbook_reader.h"
#include "screens/framework/dialogs/work_logs_form.h"
#include "screens/trading/transfers/batch_dialogs.h"
#include "screens/trading/transfers/hint_panel.h"
#include "screens/trading/transfers/send_table.h"
#include "screens/trading/transfers/transfer_import.h"

#include <QFile>
#include <QScopeGuard>

namespace {

constexpr char WORKBOOK_FILTER[] = "Excel工作簿(*.XLSX, *.XLS)|*.xlsx;*.xls;*.XLSX;*.XLS";
constexpr int HINT_HEIGHT = 22;

void ShowProgress(const QString& subject)
{
    HostApp->ShowProgress(MessageText("m2077", subject));
}

/// Runs a job that shows the host's progress text, and closes that text before a failure is reported.
void RunBatch(const std::function<void()>& job, const std::function<void(const QString&)>& onFailure)
{
    // The guard lives inside this lambda, so unwinding closes the progress text before Guarded
    // gets to call onFailure.
    const auto run = [&] {
        const auto closeProgress = qScopeGuard([] { HostApp->CloseProgress(); });
        job();
    };
    Guarded(run, onFailure);
}

/// Into the result list, and to the host at once unless the list is shown at the end.
void Report(QStringList& lines, const QString& line)
{
    lines << line;
    if (!IsShortcutOn(Shortcut::OrderOpenWorkLogsFlag))
        HostNotify(line);
}

// Checks the number first and asks afterwards, so nobody types a password for a batch that would
// be refused. A limit of 0 or less means none; with a limit of 50, 50 rows pass and 51 do not.
bool MaySend(int count)
{
    const int most = GetSelfParams().ConfigEx.GHMaxCount;
    if (count == 0)
        ShowError(MessageText("m2125"));
    else if (most > 0 && count > most)
        ShowError(MessageText("m2096", most));
    else
        return Confirm(MessageText("m2126")) && CreateForm<TfrmVQPasswordInput>()->ShowModal() == mrOk;
    return false;
}

} // namespace

TVQFrameExcelImport::TVQFrameExcelImport()
    : btnDown(MakeButton("btnDown", "下载Excel模板", [this] { SaveTemplate(); }))
{
    RzPanel1->hide();
    btnQuery->hide();
    btnExport->show();
    const QWidgetList buttons{MakeButton("btnCheckIn", "导入Excel", [this] { ImportWorkbook(); }),
                              MakeButton("btnAdd", "增 加", [this] { AddByHand(); }),
                              MakeButton("btnSelectAll", "全 选", [this] { SetAllChecks(CheckMode::Set); }),
                              MakeButton("btnUnSelect", "全不选", [this] { SetAllChecks(CheckMode::Clear); }),
                              MakeButton("btnDelete", "删 除", [this] { DeleteChecked(); }),
                              MakeButton("btnSend", "发 送", [this] { SendChecked(); }),
                              btnDown};
    // The index is looked up anew because each insertion pushes btnExport to the right. The
    // buttons thus stand before it in the order of the list.
    for (QWidget* button : buttons)
        ToolLayout->insertWidget(ToolLayout->indexOf(btnExport), button);

    FlatPanel* hint = MakeHintPanel("v2046");
    hint->setFixedHeight(HINT_HEIGHT);
    Fill(Q7Container, hint, 0);
}

void TVQFrameExcelImport::ExecuteQuery()
{
    LoadData(GetGHSendData().GetCount());
}

void TVQFrameExcelImport::InitFrame()
{
    TTZPFrameQueryBase::InitFrame();
    SetFunctionCode("TradeChgApply");
    ExecuteQuery();
}

void TVQFrameExcelImport::DoneFrame()
{
    TTZPFrameQueryBase::DoneFrame();
    // A table without a file belongs to a session that has already ended.
    if (const TMemGHSendData& table = GetGHSendData(); !table.FileName().isEmpty())
        table.Save();
}

void TVQFrameExcelImport::LoadRows()
{
    for (const FieldList& row : GetGHSendData().Rows())
        AddRow(row);
}

void TVQFrameExcelImport::AddByHand()
{
    if (CreateForm<TfrmVQTradeChangeAddDialog>()->ShowModal() == mrOk)
        ExecuteQuery();
}

void TVQFrameExcelImport::ImportWorkbook()
{
    const std::optional<QString> file = AskOpenFile(this, WORKBOOK_FILTER);
    if (!file)
        return;

    // Declared outside the job so that the lines read from the workbook can still be shown when
    // adding the applications raises.
    SheetImport found;
    const auto readAndAdd = [&] {
        found = ReadApplications(ReadFirstSheet(*file), GetParams().User.FirmID, [](const TransferApplication& row) {
            ShowProgress(row.receiver + " > " + row.wareId);
        });
        AddApplications(found.applications);
    };
    RunBatch(readAndAdd, [](const QString& reason) { ShowError(MessageText("m2129", reason)); });
    // Also after a failure, since rows that could not be saved are in the memory table all the
    // same.
    ExecuteQuery();
    ShowWorkLogs(found.lines);
}

void TVQFrameExcelImport::DeleteChecked()
{
    const std::vector<GridRow> rows = CheckedRows();
    if (rows.empty())
        return ShowError(MessageText("m2123"));
    if (!Confirm(MessageText("m2124")))
        return;

    const QuerySuspension suspension(*this);
    for (const GridRow& row : rows) {
        // The grid row goes first. If the table cannot be saved, Delete raises with the row
        // already gone from memory, so grid and table still agree, and the rows after it stay in
        // both.
        DeleteRow(row);
        GetGHSendData().Delete(row.Text("WATERID"));
    }
}

void TVQFrameExcelImport::SendChecked()
{
    const std::vector<GridRow> rows = CheckedRows();
    // An empty grid ends quietly; rows with none checked get a message from MaySend.
    if (IsEmpty() || !MaySend(static_cast<int>(rows.size())))
        return;

    // A table that cannot be saved ends the batch.
    QStringList lines;
    // Like `lines`, this outlives the job, so what went out before an error is still reported
    // after it.
    LostRows lost;
    const auto sendRows = [&] {
        const QuerySuspension suspension(*this);
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const BatchStep step = SendRow(rows[index], lines, lost);
            if (step == BatchStep::GoOn)
                continue;
            // Counts the rows that were not sent. With 10 rows and a stop at index 3, StopBefore
            // leaves 10 - 3 = 7, this row included, and StopAfter leaves 6. StopAfter on the last
            // row leaves 0 and adds no line.
            if (const std::size_t left = rows.size() - index - (step == BatchStep::StopAfter); left > 0)
                Report(lines, ValueText("v2060", static_cast<int>(left)));
            break;
        }
    };
    RunBatch(sendRows, ShowError);
    // Told in one box whatever the settings say of the lines, remembered for either screen, and the lists catch up.
    if (!lost.requests.empty())
        ReportUnknownOutcomes(lost.requests, LogKind::Order, ValueText("v2094", lost.lines.join("<BR>")));
    if (IsShortcutOn(Shortcut::OrderOpenWorkLogsFlag))
        ShowWorkLogs(lines);
}

void TVQFrameExcelImport::SaveTemplate()
{
    QFile source(ResolvePath(GetModulePath() + "Demo.xlsx"));
    if (!source.exists())
        return;
    // The dialog need not ask about overwriting, because an existing file is refused below.
    const std::optional<ChosenFile> target = AskSaveFile(this, WORKBOOK_FILTER, ExistingFile::DoNotAsk);
    if (!target)
        return;
    // Looked up before the copy, which would itself make the file exist, and used again to choose
    // the message. QFile::copy does not overwrite either.
    const bool exists = QFile::exists(target->path);
    if (exists || !source.copy(target->path))
        ShowError(ValueText("v0001", btnDown->text(), exists ? "文件已存在" : source.errorString()));
}

// Sends one row and tells the batch how to go on. A row that has left the table, or that the
// trader declines to send again, is skipped without a result line.
TVQFrameExcelImport::BatchStep TVQFrameExcelImport::SendRow(const GridRow& row, QStringList& lines, LostRows& lost)
{
    const QString key = row.Text("WATERID");
    if (!GetGHSendData().Exists(key))
        return BatchStep::GoOn;
    // Read before the question, whose event loop may let the table change.
    const FieldList stored = GetGHSendData().GetRow(key);
    const QString wareId = stored.Text("WAREID");
    const QString receiver = stored.Text("BFIRMID");
    const QString price = stored.Text("PRICE");
    const QString quantity = stored.Text("NUM");
    const SentRequest sent = SentTransfer(receiver, wareId, quantity, ReplaceWords("已发送"));
    // The row's own mark outlives the session; the memory also knows an application sent by the single screen.
    const bool again = IsOutcomeUnknown(key)
                           ? ConfirmSendAgain(MessageText("m2151", key, wareId, receiver, price, quantity))
                           : MaySendAgain(sent);
    if (!again)
        return BatchStep::GoOn;
    ShowProgress(key);
    // Raises when the row cannot be marked beforehand. That ends the whole batch with this row
    // unsent.
    const SendResult result = SendApplication(key);
    // Nothing went out: this row and those after it stay as they were.
    if (result.request.IsUnsent())
        return BatchStep::StopBefore;
    Report(lines, Format("%s : %s", key, result.text));
    // Noted before RecordResult, which may raise; the lost answer must reach the report at the end
    // even then.
    if (result.request.IsUnknown()) {
        lost.requests.push_back(sent);
        lost.lines << ValueText("v2095", key, wareId, receiver, price, quantity, result.text);
    }

    // A guard, so that the grid follows even when RecordResult raises: the change holds in memory
    // although it was not saved.
    const auto follow = qScopeGuard([&] { FollowTable(row); });
    RecordResult(key, result);
    // A refusal with a clear answer does not stop the batch; a lost answer does, after this row.
    return result.request.IsUnknown() ? BatchStep::StopAfter : BatchStep::GoOn;
}

void TVQFrameExcelImport::FollowTable(const GridRow& row)
{
    const FieldList stored = GetGHSendData().GetRow(row.Text("WATERID"));
    // An empty key means that the table no longer has the row, as when RecordResult deleted an
    // accepted one.
    if (stored.Text("WATERID").isEmpty())
        return DeleteRow(row);
    // These are the two fields that sending changes; the rest of the grid row is left alone.
    for (const char* field : {"STATUS", "MEMO"})
        SetRowValue(row, field, stored.Text(field));
}
