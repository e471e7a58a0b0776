/*
 * Takes a price and a quantity for a ware on issue and sends them as a purchase order. PrepareForm
 * and the refresh button both run LoadIssueData, which queries the chosen ware, fills in the
 * quantities, units and price limits, and decides between a price editor and a fixed price. Submit
 * depends on that decision, as it reads the hidden state of edtPrice to know where the price
 * stands. While chkAll is checked, the quantity follows the available amount.
 */
#include "screens/trading/issue/purchase_dialog.h"

#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/requests/unknown_outcomes.h"
#include "core/session/wares.h"
#include "core/settings/self_params.h"
#include "platform/text.h"

#include <QCheckBox>

namespace {

constexpr char FIXED_PRICE_MODE[] = "D";
constexpr QSize UPDATE_BUTTON_SIZE(52, 21);

} // namespace

TfrmFSDownOrder::TfrmFSDownOrder(const GridRow& ware)
    : IssueDialog("商品申购", "申购", ware)
    , edtPrice(MakeDecimalEdit("edtPrice", "0.##"))
    , chkAll(MakeControl<QCheckBox>("chkAll", "全量"))
{
    TQ7BitBtn* btnUpdate = MakeButton("btnUpdate", "刷新", [this] { LoadIssueData(); });
    btnUpdate->setFixedSize(UPDATE_BUTTON_SIZE);
    QLabel* priceUnit = MakeLabel("lblPriceUnit", "元");
    priceUnit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    lbgPrice = AddRow("lbgPrice", "申购价格", {edtPrice, priceUnit});
    lbgPrice->SetValue("0.00");
    lbgNum = AddValueRow("lbgNum", "可申购量", "0", lblUnit1);
    AddRow("lbgBuyNum", "申购数量", {edtBuyNum, lblUnit2, chkAll});
    lbgSum = AddValueRow("lbgSum", "已申购总量", "0", btnUpdate);

    MoveByArrows(edtPrice);
    connect(chkAll, &QCheckBox::toggled, this, &TfrmFSDownOrder::BuyAll);
}

void TfrmFSDownOrder::InitForm()
{
    IssueDialog::InitForm();
    lbgSum->setVisible(GetSelfParams().Config.SGSumNumVisible);
}

void TfrmFSDownOrder::PrepareForm()
{
    IssueDialog::PrepareForm();
    // Comes before the focus is set, because the load decides whether edtPrice is hidden.
    LoadIssueData();
    (edtPrice->isHidden() ? edtBuyNum : edtPrice)->setFocus();
}

bool TfrmFSDownOrder::Submit()
{
    const QString wareId = WareID();
    // isHidden reflects what LoadIssueData set on the editor itself, whereas isVisible would also
    // depend on the dialog being on screen.
    const QString price = edtPrice->isHidden() ? lbgPrice->GetValue() : edtPrice->GetText();
    const QString quantity = edtBuyNum->GetText();
    const auto describe = [&](const char* key) {
        return MessageText(key, wareId, cmbWareName->GetText(), price, quantity, lblUnit2->text());
    };
    const FieldList body{{"WAREID", wareId}, {"PRICE", price}, {"NUM", quantity}};
    const SentRequest sent{.function = "PL_ZQ_DownOrder",
                           .fields = body,
                           .caption = MessageText("m2214", describe("m2086")),
                           .checkIn = ReplaceWords("申购查询")};
    // A refused repeat or a "no" returns false with nothing sent.
    if (!MaySendAgain(sent) || (IsShortcutOn(Shortcut::OrderMsgBoxFlag) && !Confirm(describe("m2085"))))
        return false;

    TOperationDataGeneral request;
    if (const RequestResult result = request.Execute("PL_ZQ_DownOrder", body); !result) {
        // The exchange may have the order: the trader reads that first, not a failure.
        if (result.IsUnknown()) {
            ReportUnknownOutcome(sent, LogKind::Order, ValueText("v2070", result.Reason()));
            return false;
        }
        ReportFailure(ValueText("v1002", result.Reason()));
        PlaySound(SoundKind::OrderUnSucceed);
        return false;
    }
    const QString text = ValueText("v1001", request.GetString("ORDERNO"));
    LogWorkInfo(LogKind::Order, text + u' ' + describe("m2086"));
    ShowInfo(text);
    PlaySound(SoundKind::OrderSucceed);
    return true;
}

void TfrmFSDownOrder::ClearInput()
{
    // Unchecking a checked box runs BuyAll(false), which enables the quantity again. An unchecked
    // box emits no signal, so the base must still be called below.
    chkAll->setChecked(false);
    IssueDialog::ClearInput();
}

void TfrmFSDownOrder::LoadIssueData()
{
    if (WareID().isEmpty())
        return;
    TQueryWareInfo info;
    if (const RequestResult result = info.QueryZQWare(WareID()); !result)
        return ShowError(result.Reason());

    lbgSum->SetValue(info.GetString("HN"));
    lbgNum->SetValue(info.GetString("BMAXNUM"));
    // A reload does not toggle the box, so the quantity is copied again here: if the available
    // amount falls from 500 to 300, the quantity becomes 300.
    if (chkAll->isChecked())
        edtBuyNum->SetText(lbgNum->GetValue());
    // Without a login the unit labels keep their present text.
    if (TParams::IsLoggedIn()) {
        for (QLabel* label : {lblUnit1, lblUnit2})
            label->setText(GetReqWareField(WareID(), "PRICE_UNIT"));
    }

    const bool fixedPrice = SameText(info.GetString("PUBLISHMODE"), FIXED_PRICE_MODE);
    edtPrice->setHidden(fixedPrice);
    if (fixedPrice) {
        lbgPrice->SetValue(info.GetString("REQPRICE"));
    } else {
        // Limits are set only where the trader types the price. With a fixed price the editor
        // keeps its old limits, but Submit then reads lbgPrice instead.
        edtPrice->SetMax(info.GetCurr("LIMITUP"));
        edtPrice->SetMin(info.GetCurr("LIMITDOWN"));
    }
}

void TfrmFSDownOrder::BuyAll(bool all)
{
    // The quantity is locked while it stands for the whole amount. Unchecking calls the base's
    // ClearInput by name, since the override here would go back to chkAll.
    edtBuyNum->setEnabled(!all);
    if (all)
        edtBuyNum->SetText(lbgNum->GetValue());
    else
        IssueDialog::ClearInput();
}
