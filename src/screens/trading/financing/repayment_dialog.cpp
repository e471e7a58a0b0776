#include "screens/trading/financing/repayment_dialog.h"

#include "core/messages/module_messages.h"
#include "core/params/texts.h"
#include "core/settings/self_params.h"
#include "screens/framework/base/dialog_inputs.h"

TfrnRZTransferDialog::TfrnRZTransferDialog(const GridRow& holding)
    : HoldingDialog(holding, "HOLDLOSE")
    , kind_(ClosingKind(holding.Text("BUYORSAL")))
{
    setWindowTitle("买入还货/卖出还款");
    pnlTitle->setFont(TitleFont());
}

void TfrnRZTransferDialog::PrepareForm()
{
    HoldingDialog::PrepareForm();
    const bool buys = kind_.side == Side::Buy;
    pnlTitle->SetCaption(ReplaceWords(kind_.caption));
    SetTitleCaption(pnlTitle->Caption());
    lbgPrice->SetCaption(ReplaceWords(buys ? "买入价格" : "卖出价格"));
    lbgNum->SetCaption(ReplaceWords(buys ? "买入数量" : "卖出数量"));
    edtPrice->setFocus();
}

bool TfrnRZTransferDialog::Commit()
{
    if (!RequirePositive(edtPrice, "m2006") || !RequirePositive(edtNumber, "m2007"))
        return false;

    const QString title = pnlTitle->Caption();
    const Order order{.wareId = Holding.Text("WAREID"),
                      .side = kind_.side,
                      .price = edtPrice->GetText(),
                      .quantity = edtNumber->GetText()};
    OrderTicket ticket = FinancingTicket(kind_, order, title);
    ticket.body.Add("FDATE", Holding.Text("FDATE"));
    ticket.body.Add("CONTNO", Holding.Text("CONTNO"));
    ticket.successText = [&](const FieldList&) { return ValueText("v0000", title); };
    ticket.failureText = [&](const QString& reason) { return ValueText("v0001", title, reason); };
    SentRequest sent = SentOrder(ticket);
    sent.caption = title + ticket.logNote();
    sent.checkIn = "当日委托";
    if (!MaySendAgain(sent) || (IsShortcutOn(Shortcut::OrderMsgBoxFlag) && !Confirm(ticket.question())))
        return false;

    const OrderResult result = SendOrder(ticket);
    if (result.request.IsUnknown()) {
        ReportUnknownOutcome(sent, LogKind::Order, ValueText("v2073", title, result.request.Reason()));
        return false;
    }
    if (result.IsAccepted())
        SendNotification(OrderQueryWindow, NOTIFY_ORDER_DONE, result.row.ToText());
    (result.IsAccepted() ? ShowInfo : ShowError)(result.text);
    return result.IsAccepted();
}
