#include "screens/trading/contracts/designated_close_dialog.h"

#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/requests/unknown_outcomes.h"
#include "core/settings/self_params.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/base/dialog_inputs.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {

enum TransferKind { AT_LIMIT, AT_MARKET };

} // namespace

TfrnVQTransferDialog::TfrnVQTransferDialog(const GridRow& holding)
    : HoldingDialog(holding, "HOLDLOSS", "(转让数量不能为0)")
    , rgType(new QButtonGroup(this))
    , pnlSJMask(MakeControl<FlatPanel>("pnlSJMask", "市价"))
{
    setWindowTitle("指定转让");

    auto* kinds = new QHBoxLayout(pnlTitle);
    kinds->setContentsMargins({});
    rgType->setObjectName("rgType");
    rgType->addButton(AddControl<QRadioButton>(kinds, "radLimit", "限价转让"), AT_LIMIT);
    rgType->addButton(AddControl<QRadioButton>(kinds, "radMarket", "市价转让"), AT_MARKET);
    rgType->button(AT_LIMIT)->setChecked(true);
    setTabOrder(rgType->button(AT_MARKET), edtPrice);
    setTabOrder(edtPrice, edtNumber);
    connect(rgType->button(AT_MARKET), &QAbstractButton::toggled, this, &TfrnVQTransferDialog::FollowKind);

    pnlSJMask->SetBorder(PanelBorder::Flat);
    Fill(edtPrice, pnlSJMask);
    pnlSJMask->hide();
}

void TfrnVQTransferDialog::PrepareForm()
{
    HoldingDialog::PrepareForm();
    FollowKind();
}

bool TfrnVQTransferDialog::Commit()
{
    if (!CheckInput())
        return false;

    const FieldList body{{"CONTDATE", Holding.Text("FDATE")},
                         {"CONTNO", Holding.Text("CONTNO")},
                         {"WAREID", Holding.Text("WAREID")},
                         {"PRICE", IsAtMarket() ? "0" : edtPrice->GetText()},
                         {"NUM", edtNumber->GetText()}};
    const QString question = MessageText("m2112", rgType->checkedButton()->text(),
                                         IsAtMarket() ? pnlSJMask->Caption() : body.Text("PRICE"), body.Text("NUM"));
    // The contract and the quantity make it the same transfer, at whatever price.
    const SentRequest sent{.function = "PL_Flat",
                           .fields = {{"CONTNO", body.Text("CONTNO")}, {"NUM", body.Text("NUM")}},
                           .caption = MessageText("m2215", body.Text("CONTNO"), body.Text("NUM")),
                           .checkIn = ReplaceWords("持仓明细")};
    if (!MaySendAgain(sent) || (IsShortcutOn(Shortcut::OrderMsgBoxFlag) && !Confirm(question)))
        return false;

    TOperationDataGeneral request;
    if (const RequestResult result = request.Execute("PL_Flat", body); !result) {
        if (result.IsUnknown())
            ReportUnknownOutcome(sent, LogKind::Order, ValueText("v2077", result.Reason()));
        else
            ShowError(MessageText("m2114", result.Reason()));
        return false;
    }
    ShowInfo(MessageText("m2113"));
    return true;
}

bool TfrnVQTransferDialog::IsAtMarket() const
{
    return rgType->button(AT_MARKET)->isChecked();
}

void TfrnVQTransferDialog::FollowKind()
{
    pnlSJMask->setVisible(IsAtMarket());
    edtPrice->setFocusPolicy(IsAtMarket() ? Qt::NoFocus : Qt::StrongFocus);
    (IsAtMarket() ? edtNumber : edtPrice)->setFocus();
}

bool TfrnVQTransferDialog::CheckInput()
{
    return (IsAtMarket() || RequirePositive(edtPrice, "m2110")) && RequirePositive(edtNumber, "m2111");
}
