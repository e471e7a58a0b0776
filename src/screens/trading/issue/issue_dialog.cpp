#include "screens/trading/issue/issue_dialog.h"

#include "core/params/texts.h"
#include "core/settings/self_params.h"
#include "platform/text.h"

namespace {

TQ7ComboBox* MakeFixedBox(const QString& name, const QString& text)
{
    auto* box = MakeControl<TQ7ComboBox>(name);
    box->SetStyle(csSimple);
    box->SetTextQuietly(text);
    box->SetReadOnly(true);
    return box;
}

} // namespace

IssueDialog::IssueDialog(const QString& title, const QString& commitCaption, const GridRow& ware)
    : LabelRowsDialog(title)
    , cmbWareID(MakeFixedBox("cmbWareID", ware.Text("REQWAREID")))
    , cmbWareName(MakeFixedBox("cmbWareName", ware.Text("REQWARENAME")))
    , edtBuyNum(MakeControl<TQ7NumericEdit>("edtBuyNum"))
    , lblUnit1(MakeLabel("lblUnit1", {}))
    , lblUnit2(MakeLabel("lblUnit2", {}))
{
    AddRow("lbgWareID", "商品代码", {cmbWareID});
    AddRow("lbgWareName", "商品名称", {cmbWareName});
    edtBuyNum->SetDisplayFormat("0.##");
    lblUnit2->hide();
    for (QWidget* field : QWidgetList{cmbWareID, cmbWareName, edtBuyNum})
        MoveByArrows(field);

    btnOk->setObjectName("btnCommit");
    btnOk->SetCaption(commitCaption);
    btnCancel->setObjectName("btnClear");
    btnCancel->SetCaption("重填");
    btnCancel->SetCancel(false);
    btnCancel->SetModalResult(mrNone);
    connect(btnCancel, &TQ7BitBtn::OnClick, this, &IssueDialog::ClearInput);
}

bool IssueDialog::Commit()
{
    bool done = false;
    guard_.Run([&] {
        // An edit takes its final value on leaving.
        btnOk->setFocus();
        done = Require(!WareID().isEmpty(), "m2003", cmbWareID) && RequirePositive(edtBuyNum, "m2007") && Submit();
    });
    return done;
}

void IssueDialog::FormKeyDown(KeyStroke& key)
{
    LabelRowsDialog::FormKeyDown(key);
    if (key.key == Qt::Key_Escape)
        close();
}

void IssueDialog::ClearInput()
{
    edtBuyNum->Clear();
    edtBuyNum->setFocus();
}

void IssueDialog::MoveByArrows(QWidget* field)
{
    EventsOf(field)->onKeyDown.Add(this, [this, field](KeyStroke& key) { ArrowKeyDown(field, key); });
}

void IssueDialog::ReportFailure(const QString& text)
{
    LogWorkError(LogKind::Order, text);
    ShowError(text);
    edtBuyNum->setFocus();
}

QString IssueDialog::WareID() const
{
    return Trim(cmbWareID->GetText());
}

void IssueDialog::ArrowKeyDown(const QWidget* field, KeyStroke& key)
{
    if (key.key != Qt::Key_Left && key.key != Qt::Key_Right)
        return;
    const bool forward = key.key == Qt::Key_Right;
    key.Swallow();
    if (forward && field == edtBuyNum)
        cmbWareID->setFocus();
    else if (!forward && field == cmbWareID)
        edtBuyNum->setFocus();
    else
        focusNextPrevChild(forward);
}
