/*
 * Files a single ownership transfer, with the trade password and, if the settings ask for it, a
 * code sent to the trader's phone. PrepareForm decides whether the code row is shown, and Commit
 * reads that choice back from the row. RequestCode opens the code field and starts a countdown
 * that blocks the button until CountDown releases it.
 */
#include "screens/trading/transfers/trade_change_dialog.h"

#include "core/business/business_call.h"
#include "core/params/texts.h"
#include "core/requests/unknown_outcomes.h"
#include "core/settings/self_params.h"
#include "platform/text.h"
#include "screens/trading/transfers/send_table.h"

namespace {

constexpr char SEND_CODE[] = "100005";
constexpr char APPLY_FOR_TRANSFER[] = "151005";
constexpr char CODE_CAPTION[] = "获取验证码";
constexpr int SECONDS_BETWEEN_CODES = 60;
constexpr int HEIGHT_WITH_CODE = 302;
constexpr int HEIGHT_WITHOUT_CODE = 280;
constexpr QSize CODE_BUTTON_SIZE(104, 21);

} // namespace

TfrmVQTradeChangeDialog::TfrmVQTradeChangeDialog()
    : TransferDialog("非交易过户")
    , edtPass(MakePasswordEdit())
    , edtCode(MakeTextEdit("edtCode"))
    , btnCode(MakeButton("btnCode", CODE_CAPTION, [this] { RequestCode(); }))
    , tmrDownTime(new QTimer(this))
{
    SetHeading("非交易过户申请");
    AddQuantityRow();
    AddRow("lbgPass", "交易密码", {edtPass});
    lbgCode = AddRow("lbgCode", "手机验证码", {edtCode, btnCode});
    edtCode->setEnabled(false);
    btnCode->setFixedSize(CODE_BUTTON_SIZE);

    tmrDownTime->setObjectName("tmrDownTime");
    tmrDownTime->setInterval(std::chrono::seconds(1));
    connect(tmrDownTime, &QTimer::timeout, this, &TfrmVQTradeChangeDialog::CountDown);
}

void TfrmVQTradeChangeDialog::PrepareForm()
{
    TransferDialog::PrepareForm();
    const bool withCode = GetSelfParams().ConfigEx.MobileCodeVisible;
    lbgCode->setVisible(withCode);
    setMinimumHeight(withCode ? HEIGHT_WITH_CODE : HEIGHT_WITHOUT_CODE);
}

bool TfrmVQTradeChangeDialog::Commit()
{
    // isHidden reflects what PrepareForm set, whether or not the dialog itself is on the screen.
    const bool withCode = !lbgCode->isHidden();
    const QString code = Trim(edtCode->GetText());
    // The code comes last and is required only when its row is shown. Its field stays disabled
    // until RequestCode succeeds.
    if (!CheckReceiverAndWare() || !CheckQuantity() || !CheckTradePassword(edtPass)
        || !Require(!withCode || !code.isEmpty(), "m2095", edtCode))
        return false;

    FieldList fields{{"BFIRMID", Receiver()}, {"WAREID", WareID()}, {"NUM", Quantity()}};
    // A fresh code does not make it another application, nor does the batch's road.
    const SentRequest sent = SentTransfer(Receiver(), WareID(), Quantity(), ReplaceWords("待审核"));
    if (withCode)
        fields.Add("SMSCODE", code);
    // The repeat check looks at receiver, ware and quantity, so it comes before the ordinary
    // confirmation and before anything is sent.
    if (!MaySendAgain(sent) || !Confirm(MessageText("m2090", Receiver(), WareID(), Quantity())))
        return false;

    // Both kinds of failure keep the dialog open, but a lost answer is also remembered, so that a
    // second try meets MaySendAgain.
    if (const auto result = BusinessExecute(APPLY_FOR_TRANSFER, fields); !result) {
        if (result.IsUnknown())
            ReportUnknownOutcome(sent, LogKind::Order, ValueText("v2089", result.Reason()));
        else
            ShowError(ValueText("v2031", result.Reason()));
        return false;
    }
    ShowInfo(ValueText("v2030"));
    return true;
}

void TfrmVQTradeChangeDialog::RequestCode()
{
    // After a failure the old code is dropped and no countdown starts, so the trader can ask again
    // at once.
    if (const auto result = BusinessExecute(SEND_CODE, {{"CERTTYPE", 1}}); !result) {
        edtCode->Clear();
        edtCode->setEnabled(false);
        return ShowError(ValueText("v2032", result.Reason()));
    }
    edtCode->setEnabled(true);
    edtCode->setFocus();
    btnCode->setEnabled(false);
    secondsLeft_ = SECONDS_BETWEEN_CODES;
    tmrDownTime->start();
}

void TfrmVQTradeChangeDialog::CountDown()
{
    // Starting from 60, the first tick shows 59 and the fifty-ninth shows 1. The sixtieth reaches
    // 0, which restores the caption, enables the button and stops the timer.
    const bool waiting = --secondsLeft_ > 0;
    btnCode->SetCaption(waiting ? Format("获取验证码(%d)", secondsLeft_) : CODE_CAPTION);
    btnCode->setEnabled(!waiting);
    if (!waiting)
        tmrDownTime->stop();
}
