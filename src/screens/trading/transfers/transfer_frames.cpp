#include "screens/trading/transfers/transfer_frames.h"

#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/requests/unknown_outcomes.h"
#include "core/settings/self_params.h"
#include "screens/trading/transfers/excel_import_frame.h"
#include "screens/trading/transfers/hint_panel.h"
#include "screens/trading/transfers/trade_change_dialog.h"

namespace {

constexpr QMargins TOOL_MARGINS(10, 4, 10, 3);
constexpr int TOOL_SPACING = 8;

void ConfirmTransfer(TFrameQueryBase& list, const GridRow& row)
{
    const QString question = MessageText("m2122", row.Text("SFIRMID"), row.Text("SFULLNAME"), row.Text("WAREID"),
                                         row.Text("WARENAME"), row.Text("PRICE"), row.Text("NUM"));
    const QString number = row.Text("WATERID");
    const FieldList body{{"FDATE", row.Text("FDATE")}, {"WATERID", number}, {"WAREID", row.Text("WAREID")}};
    const SentRequest sent{.function = "PL_GH_CONFIRM",
                           .fields = body,
                           .caption = MessageText("m2217", number),
                           .checkIn = ReplaceWords("已确认")};
    if (list.Suspended() || !MaySendAgain(sent) || (GetSelfParams().ConfigEx.OrderMsgBoxFlag && !Confirm(question)))
        return;

    // A change of ownership is logged whatever the log's switch says.
    TOperationDataGeneral request;
    if (const RequestResult result = request.Execute("PL_GH_CONFIRM", body); !result) {
        if (result.IsUnknown())
            return ReportUnknownOutcome(sent, LogKind::Order, ValueText("v2078", number, result.Reason()), {},
                                        LogRule::Always);
        const QString text = ValueText("v2049", number, result.Reason());
        GetSelfParams().LogsTactic.WriteError(text, LogKind::Order);
        return ShowError(text);
    }
    const QString text = ValueText("v2048", number);
    GetSelfParams().LogsTactic.WriteInfo(text, LogKind::Order);
    list.DeleteRow(row);
    ShowInfo(text);
}

} // namespace

TVQFrameTradeChange::TVQFrameTradeChange()
    : QueryPagesFrame({"待审核", "已审核"})
{
    auto* toolBar = MakeControl<QWidget>("pnlTools");
    auto* tools = new QHBoxLayout(toolBar);
    tools->setContentsMargins(TOOL_MARGINS);
    tools->setSpacing(TOOL_SPACING);
    tools->addWidget(MakeButton("btnQuery", "刷 新", [this] { FQueryApply->QueryIfIdle(); }));
    tools->addWidget(MakeButton("btnAdd", "增 加", [this] { AddApplication(); }));
    tools->addWidget(MakeHintPanel("v1005"), 1);
    Fill(Page->widget(0), toolBar, 0);
}

void TVQFrameTradeChange::CreateLists()
{
    FQueryApply = CreateList<TTZPFrameShareQueryBase>(Page->widget(0), "TradeChangeApply");
    CreateList<TTZPFrameShareQueryBase>(Page->widget(1), "TradeChangeCommit");
}

void TVQFrameTradeChange::AddApplication()
{
    if (CreateForm<TfrmVQTradeChangeDialog>()->ShowModal() == mrOk)
        FQueryApply->QueryIfIdle();
}

TVQFrameTradeChangeApply::TVQFrameTradeChangeApply()
    : QueryPagesFrame({"待发送", "已发送"})
    , FrameExcelImport(DesignFrame<TVQFrameExcelImport>("FrameExcelImport"))
{
    Fill(Page->widget(0), FrameExcelImport);
}

void TVQFrameTradeChangeApply::CreateLists()
{
    FrameExcelImport->ShowFrame();
    CreateList<TTZPFrameThisQueryBase>(Page->widget(1), "TradeChgSend");
}

TVQFrameTradeChangeConfirm::TVQFrameTradeChangeConfirm()
    : QueryPagesFrame({"未确认", "已确认"})
{
}

void TVQFrameTradeChangeConfirm::CreateLists()
{
    auto* open = CreateList<TTZPFrameThisQueryBase>(Page->widget(0), "TradeChgNoConfirm");
    open->SetRowAction([open](const GridRow& row) { ConfirmTransfer(*open, row); });
    CreateList<TTZPFrameThisQueryBase>(Page->widget(1), "TradeChgConfirm");
}
