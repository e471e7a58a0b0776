/*
 * Moves money between the financing account and the trader's other one. The chosen direction
 * decides which balance QueryAvailable fetches into lbgMoney_, and the text shown there is both
 * the limit for a typed amount and the amount itself when everything is to go. Commit checks the
 * entry, asks for confirmation, sends the transfer and tells a refusal from an unknown outcome.
 */
#include "screens/trading/financing/interior_transfer.h"

#include "controls/input/handlers.h"
#include "core/messages/module_messages.h"
#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/requests/unknown_outcomes.h"
#include "core/text/display_text.h"
#include "platform/text.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

constexpr char TITLE[] = "资金内转";
constexpr int DIALOG_WIDTH = 430;

} // namespace

void ShowInteriorTransfer()
{
    CreateForm<TfrmRZInteriorFundrail>()->ShowModal();
}

TfrmRZInteriorFundrail::TfrmRZInteriorFundrail()
    : pnlTitle_(MakeTitlePanel(TITLE))
    , rdb1_(MakeControl<QRadioButton>("rdb1", "发售到借款借货"))
    , rdb2_(MakeControl<QRadioButton>("rdb2", "借款借货到发售"))
    , edtMoney_(MakeDecimalEdit("edtMoney"))
    , chkAll_(MakeControl<QCheckBox>("chkAll", "全部"))
{
    setWindowTitle(TITLE);
    setMinimumWidth(DIALOG_WIDTH);
    auto* table = new ValueTable;
    table->AddInput("lbgKind", "转出类型", rdb1_)->layout()->addWidget(rdb2_);
    // No balance is asked for until a direction is clicked or the refresh button pressed, so this
    // starts as the text for an empty answer.
    lbgMoney_ = table->AddValue("lbgMoney", "可转金额", DefaultMoneyText({}));
    lbgMoney_->layout()->addWidget(MakeButton("btnUpdate", "刷新", [this] { QueryAvailable(); }));
    table->AddInput("lbgOutMoney", "转出金额", edtMoney_, "元")->layout()->addWidget(chkAll_);
    QBoxLayout* stack = MakeTableStack(Q7Container1);
    stack->addWidget(pnlTitle_);
    stack->addWidget(table);

    LimitToCents(edtMoney_);
    // The clicked signal comes once for a choice, while toggled would also come from the button
    // being switched off and query twice.
    for (QRadioButton* direction : {rdb1_, rdb2_})
        connect(direction, &QRadioButton::clicked, this, [this] { RunHandler([this] { QueryAvailable(); }); });
    connect(chkAll_, &QCheckBox::toggled, this, &TfrmRZInteriorFundrail::TakeAll);
}

void TfrmRZInteriorFundrail::PrepareForm()
{
    TfrmTZPDialogFormBase::PrepareForm();
    edtMoney_->setFocus();
}

bool TfrmRZInteriorFundrail::Commit()
{
    // Has to pass before anything else, since below this an unchecked rdb1_ is taken to mean the
    // other direction.
    if (!CheckInput())
        return false;
    const bool toFinancing = rdb1_->isChecked();
    const FieldList body{{"MTYPE", toFinancing ? "A" : "B"}, {"MONEY", edtMoney_->GetText()}};
    const QString description =
        Format("%s(%s)", Trim(pnlTitle_->Caption()), Trim((toFinancing ? rdb1_ : rdb2_)->text()));
    // Built before sending because it serves twice: MaySendAgain judges by it, and an unknown
    // outcome is reported with it.
    const SentRequest sent{.function = "PL_MoneyFlat",
                           .fields = body,
                           .caption = MessageText("m2212", description, body.Text("MONEY")),
                           .checkIn = ReplaceWords("资金查询")};
    if (!MaySendAgain(sent) || !Confirm(MessageText("m2107", description)))
        return false;

    TOperationDataGeneral request;
    if (const RequestResult result = request.Execute("PL_MoneyFlat", body); !result) {
        // The money may have moved in this case, so the balance is to be queried anew rather than
        // the transfer called failed.
        if (result.IsUnknown()) {
            ReportUnknownOutcome(sent, LogKind::Order, ValueText("v2073", description, result.Reason()),
                                 {this, [this] { QueryAvailable(); }});
        } else {
            ShowError(ValueText("v0001", description, result.Reason()));
        }
        return false;
    }
    // Reached only once the transfer is accepted, so a refusal or an unknown outcome does not
    // notify the order entry.
    SendNotification(OrderEntryWindow, NOTIFY_MONEY_CHANGED);
    ShowInfo(ValueText("v0000", description));
    return true;
}

void TfrmRZInteriorFundrail::QueryAvailable()
{
    const bool fromSpot = rdb1_->isChecked();
    TOperationDataGeneral request;
    const bool answered = request.Execute(fromSpot ? "PL_QueryMoney" : "PL_RZ_QueryMoney").IsAccepted();
    // The financing answer also has an ENABLEMONEY, but the limit here is what can be taken out. A
    // failed query replaces the old balance, so that a stale one cannot serve as the limit.
    lbgMoney_->SetValue(
        DefaultMoneyText(answered ? request.GetString(fromSpot ? "ENABLEMONEY" : "ENABLEOUTMONEY") : QString()));
    // Keeps the amount in step with the new balance, which may belong to the other direction.
    if (chkAll_->isChecked())
        TakeAll(true);
}

void TfrmRZInteriorFundrail::TakeAll(bool all)
{
    edtMoney_->setEnabled(!all);
    // Unticking empties the edit, so the whole balance does not stay behind as if it had been
    // typed.
    edtMoney_->SetText(all ? lbgMoney_->GetValue() : QString());
    if (!all)
        edtMoney_->setFocus();
}

bool TfrmRZInteriorFundrail::CheckInput()
{
    if (!rdb1_->isChecked() && !rdb2_->isChecked()) {
        ShowError(MessageText("m2117"));
        return false;
    }
    // The whole balance goes out as the exchange wrote it: the edit's format could round it up.
    if (chkAll_->isChecked())
        return Require(edtMoney_->TextToValue() > 0, "m2121", edtMoney_);
    // A text that is no amount counts as 0, which refuses every positive entry. With 100.00 shown,
    // 100 passes and 100.01 gets m2118.
    const Currency available = Currency::Parse(lbgMoney_->GetValue()).value_or(0);
    return RequirePositive(edtMoney_, "m2121") && Require(edtMoney_->GetValue() <= available, "m2118", edtMoney_);
}
