#include "screens/trading/funds/repayment_frames.h"

#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/requests/unknown_outcomes.h"
#include "core/settings/self_params.h"
#include "core/text/display_text.h"
#include "screens/framework/base/builders.h"
#include "screens/trading/funds/pay_dialog.h"

void TVQFrameQueryPay::InitFrame()
{
    TTZPFrameThisQueryBase::InitFrame();
    SetRowAction([this](const GridRow& contract) { RepayGoods(contract); });
    // The grid holds the date as text, since it is sent back as it came.
    OnCustomDrawCell = [](const Record& row, const QString& field, CellLook& look) {
        if (field == "FDATE")
            look.text = FormatDateText(row.Text(field));
    };
    SetFunctionCode("QueryPay");
}

void TVQFrameQueryPay::RepayGoods(const GridRow& contract)
{
    if (Suspended())
        return;
    const WindowHandle alive = FrameWindow();
    const auto dialog = CreateForm<TfrmVQPayDialog>(contract);
    if (dialog->ShowModal() != mrOk || !alive)
        return;

    const QString number = contract.Text("CONTNO");
    const std::int64_t quantity = dialog->Quantity();
    const SentRequest sent{.function = "PL_HK_Goods",
                           .fields = {{"CONTNO", number}, {"NUM", quantity}},
                           .caption = MessageText("m2211", number, quantity),
                           .checkIn = ReplaceWords("当日已还款明细")};
    if (!MaySendAgain(sent) || !alive)
        return;
    TOperationDataGeneral request;
    if (const RequestResult result = request.Execute("PL_HK_Goods", {{"WAREID", contract.Text("WAREID")},
                                                                     {"FDATE", contract.Text("FDATE")},
                                                                     {"CONTNO", number},
                                                                     {"NUM", quantity}});
        !result) {
        if (result.IsUnknown())
            return ReportUnknownOutcome(sent, LogKind::Order, ValueText("v2075", number, result.Reason()));
        const QString failure = ValueText("v1007", number, result.Reason());
        LogWorkError(LogKind::Order, failure);
        return ShowError(failure);
    }

    // The deposit shrinks with the quantity, or the next repayment's amount would count it twice.
    const Loan& loan = dialog->GetLoan();
    SetRowValue(contract, "RTNNUM", QString::number(loan.remaining - quantity));
    SetRowValue(contract, "BAILMONEY", (loan.deposit - loan.DepositFor(quantity)).ToString());
    const QString success = ValueText("v1006", number);
    LogWorkInfo(LogKind::Order, success);
    ShowInfo(success);
}

TVQFrameHKGoods::TVQFrameHKGoods()
    : FrameQueryPay_(DesignFrame<TVQFrameQueryPay>("FrameQueryPay"))
    , FrameTodayPay_(DesignFrame<TTZPFrameThisQueryBase>("FrameTodayPay"))
{
    Fill(Page->AddPage("TabSheet1", "待还款赎货"), FrameQueryPay_);
    Fill(Page->AddPage("TabSheet2", "当日已还款明细"), FrameTodayPay_);
}

void TVQFrameHKGoods::InitFrame()
{
    TVQPageFrameBase::InitFrame();
    FrameQueryPay_->ShowFrame();
    FrameTodayPay_->ShowFrame();
    FrameTodayPay_->SetFunctionCode("QueryTodayPay");
    PageEventsEnabled = true;
}

void TVQFrameHKGoods::PageChanged()
{
    TVQPageFrameBase::PageChanged();
    (Page->currentIndex() == 0 ? FrameQueryPay_ : FrameTodayPay_)->QueryIfIdle();
}
