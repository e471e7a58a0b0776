/*
 * Fills and serves three query lists: wares read from a resource table, today's purchase orders
 * with their cancellation, and past purchases filtered by a ware code. Each InitFrame runs its
 * base's version first and then sets the function code; the first two lists also start a query
 * there, the history list does not. A click on a ware's link opens the purchase dialog, and an
 * order leaves its list only once its cancellation has been accepted.
 */
#include "screens/trading/issue/issue_lists.h"

#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/requests/unknown_outcomes.h"
#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "core/text/display_text.h"
#include "platform/error.h"
#include "platform/text.h"
#include "screens/trading/issue/purchase_dialog.h"

namespace {

constexpr char ISSUE_TABLE[] = "TB_FS_REQWARE";
constexpr int DATE_LENGTH = 8;
constexpr QSize WARE_FILTER_SIZE(100, 22);

FieldList IssueRow(const DataSet& table, const Record& ware)
{
    // Throws with the name of the field the table lacks; the guard in LoadRows turns that into a
    // log entry.
    const auto text = [&](const QString& column) {
        if (!table.HasField(column))
            throw Error(Format("缺少字段%s", column));
        return ware.Text(column);
    };
    // The first and the last day, with one character between them.
    const QString period = text("REQDATE");
    // With REQDATE "20240102-20240105", left(8) gives "20240102" and mid(9, 8) gives "20240105". A
    // text of nine characters or fewer gives an empty last day.
    return {{"REQWAREID", text("REQWAREID")},
            {"REQWARENAME", text("REQWARENAME")},
            {"REQ_PRICE", text("REQ_PRICE")},
            {"BDATE", FormatDateText(period.left(DATE_LENGTH))},
            {"EDATE", FormatDateText(period.mid(DATE_LENGTH + 1, DATE_LENGTH))},
            {"PUBLISH_NUM", text("PUBLISH_NUM")}};
}

} // namespace

TFSFrameQueryWare::TFSFrameQueryWare()
{
    Q7ContainerTool->hide();
    OnLinkClick = [](const GridRow& ware) { CreateForm<TfrmFSDownOrder>(ware)->ShowModal(); };
}

void TFSFrameQueryWare::InitFrame()
{
    TTZPFrameQueryBase::InitFrame();
    SetFunctionCode("FSWareQuery");
    ExecuteQuery();
}

void TFSFrameQueryWare::LoadRows()
{
    const DataSet* table = FindDataSet(ISSUE_TABLE);
    if (!table)
        return;
    // The fields are checked while a row is built, so an empty table passes without any check.
    const auto addRows = [&] {
        for (const Record& ware : table->Records())
            AddRow(IssueRow(*table, ware));
    };
    Guarded(addRows, [](const QString& reason) {
        TLogsClass::WriteDailyError(Format("[%s]系统参数加载失败,原因:%s", ISSUE_TABLE, reason));
    });
}

void TFSFrameQueryOrderEx::InitFrame()
{
    TTZPFrameThisQueryBase::InitFrame();
    SetRowAction([this](const GridRow& order) { Cancel(order); });
    SetFunctionCode("BuyOrderQuery");
    QueryIfIdle();
}

void TFSFrameQueryOrderEx::Cancel(const GridRow& order)
{
    const QString number = order.Text("ORDERNO");
    const FieldList body{{"WAREID", order.Text("WAREID")}, {"ORDERDATE", order.Text("ORDERDATE")}, {"ORDERNO", number}};
    // Must carry the same function and fields as the Execute call below: MaySendAgain and
    // ReportUnknownOutcome know the request only by this description.
    const SentRequest sent{.function = "PL_ZQ_RepealOrder",
                           .fields = body,
                           .caption = MessageText("m2204", number),
                           .checkIn = ReplaceWords("申购查询")};
    // The question comes last, so a suspended list or a refused repeat does not raise it. With the
    // shortcut off it is skipped altogether.
    if (Suspended() || !MaySendAgain(sent)
        || (IsShortcutOn(Shortcut::CancelMsgBoxFlag) && !Confirm(MessageText("m2087"))))
        return;

    TOperationDataGeneral request;
    if (const RequestResult result = request.Execute("PL_ZQ_RepealOrder", body); !result) {
        // The order may or may not be gone, so the row stays and this is not logged as a failure.
        if (result.IsUnknown())
            return ReportUnknownOutcome(sent, LogKind::Cancel, ValueText("v2071", number, result.Reason()));
        const QString text = ValueText("v1004", number, result.Reason());
        LogWorkError(LogKind::Cancel, text);
        return ShowError(text);
    }
    const QString text = ValueText("v1003", number);
    LogWorkInfo(LogKind::Cancel, text);
    DeleteRow(order);
    ShowInfo(text);
}

TFSFrameHisSGQuery::TFSFrameHisSGQuery()
    : cmbWareID(AddField<TQ7ComboBox>(ConditionLayout, "cmbWareID", "商品代码"))
{
    cmbWareID->SetStyle(csSimple);
    cmbWareID->SetCharCase(ecUpperCase);
    cmbWareID->setFixedSize(WARE_FILTER_SIZE);
}

void TFSFrameHisSGQuery::ExecuteQuery()
{
    // Set before the base's query starts, so that the query finds the code as it is typed now. An
    // empty box gives an empty REQWAREID.
    RequestParams = {{"REQWAREID", Trim(cmbWareID->GetText())}};
    TTZPFrameShareQueryBase::ExecuteQuery();
}

void TFSFrameHisSGQuery::InitFrame()
{
    TTZPFrameShareQueryBase::InitFrame();
    SetFunctionCode("HisQuerySG");
}
