/*
 * Lets the trader keep a list of named position ratios, with one dialog for the list and one for a
 * new entry. Both work on `ConfigEx.LockNums` in the shared settings. The list dialog redraws its
 * box from there after each change, and the entry dialog checks a new name against it before
 * `AddRatio` appends the result. Names serve as keys, since deletion goes by name.
 */
#include "screens/trading/orders/ratio_dialogs.h"

#include "core/params/texts.h"
#include "core/settings/self_params.h"
#include "platform/text.h"
#include "screens/framework/base/builders.h"
#include "screens/trading/orders/order_rules.h"

#include <QRegularExpressionValidator>

namespace {

constexpr int MAX_NUMERATOR = 100;
constexpr int MAX_DENOMINATOR = 900000;
constexpr QMargins DIALOG_MARGINS(20, 18, 20, 12);

QGridLayout* MakeGrid(QWidget* workArea)
{
    auto* grid = new QGridLayout(workArea);
    grid->setContentsMargins(DIALOG_MARGINS);
    return grid;
}

// Gives a button made here the look of one that the dialog brought along. The colours are copied
// as Qt properties, by name.
void CopyLook(const TQ7BitBtn& model, TQ7BitBtn& button)
{
    button.setMinimumSize(model.minimumSize());
    button.setFont(model.font());
    button.setPalette(model.palette());
    button.SetRoundStyle(model.GetRoundStyle());
    for (const char* color : {"Color", "FlatButtonColor", "FrameColor", "FrameHotColor"})
        button.setProperty(color, model.property(color));
}

void LimitTo(TQ7NumericEdit* edit, int most)
{
    // A minimum of 1 also keeps zero out of the denominator.
    edit->SetMin(1);
    edit->SetMax(most);
    edit->SetValue(1);
    edit->SetTabOnEnter(true);
}

int LimitedValue(TQ7NumericEdit* edit)
{
    // Brings the edit's value into its range before rounding: 250 as numerator gives 100, and 0.4
    // gives 1.
    return static_cast<int>(std::clamp(edit->GetValue(), edit->GetMin(), edit->GetMax()).Round());
}

} // namespace

TfrmVQCustomMenu::TfrmVQCustomMenu()
    : cmbList_(AddField<TQ7ComboBox>(MakeGrid(Q7Container1), "cmbList", "自定义仓位列表", 0, 0))
{
    setWindowTitle("自定义仓位设置");
    cmbList_->SetStyle(csDropDownList);
    btnOk->SetCaption("确定");

    // The place of Cancel is taken by "delete", which neither closes the dialog nor answers Esc.
    btnCancel->SetCaption("删除");
    btnCancel->SetModalResult(mrNone);
    btnCancel->SetCancel(false);
    // Esc now works like OK. Nothing is lost by it, because there are no pending changes to drop.
    btnOk->SetCancel(true);
    connect(btnCancel, &TQ7BitBtn::OnClick, this, &TfrmVQCustomMenu::DeleteRatio);

    TQ7BitBtn* add = MakeButton("btnAdd", "增加", [this] { AddRatio(); });
    CopyLook(*btnOk, *add);
    AddBottomControl(add);
    AddBottomControl(btnCancel);
}

void TfrmVQCustomMenu::InitForm()
{
    TfrmTZPDialogFormBase::InitForm();
    FillList(0);
}

void TfrmVQCustomMenu::FillList(int selected)
{
    cmbList_->Clear();
    for (const TLockNumRcd& ratio : GetSelfParams().ConfigEx.LockNums)
        cmbList_->AddItemValue(Format("%s %d/%d", ratio.Name, ratio.Numerator, ratio.Denominator), ratio.Name);
    // Keeps the selection near its old place. After deleting the last of three, index 2 becomes 1;
    // -1 becomes 0 when there are entries; and an empty list gives -1, no selection.
    cmbList_->SetItemIndex(std::min(std::max(selected, 0), cmbList_->count() - 1));
}

void TfrmVQCustomMenu::AddRatio()
{
    const auto dialog = CreateForm<TfrmVQCustomLockNum>();
    if (dialog->ShowModal() != mrOk)
        return;
    TConfigEx& settings = GetSelfParams().ConfigEx;
    settings.LockNums.append(dialog->Ratio());
    // The selection stays where it was and does not move to the new ratio, unless the list was
    // empty before.
    FillList(cmbList_->GetItemIndex());
    settings.SaveLockNums();
}

void TfrmVQCustomMenu::DeleteRatio()
{
    const int index = cmbList_->GetItemIndex();
    const QString name = cmbList_->GetValueAt(index);
    // With nothing selected the method ends before the question is asked.
    if (index < 0 || !Confirm(MessageText("m2082", name)))
        return;
    GetSelfParams().ConfigEx.DeleteLockNum(name);
    FillList(index);
    for (const Side side : {Side::Buy, Side::Sell}) {
        // With no ratio left, a default quantity kind from the custom range would refer to
        // nothing, so that side goes back to `NUM_KIND_NONE`.
        if (cmbList_->count() == 0 && DefaultNumKind(side) >= NUM_KIND_FIRST_CUSTOM)
            DefaultNumKind(side) = NUM_KIND_NONE;
    }
}

TfrmVQCustomLockNum::TfrmVQCustomLockNum()
{
    setWindowTitle("增加仓位");
    QGridLayout* grid = MakeGrid(Q7Container1);
    edtName_ = AddField<TQ7Edit>(grid, "edtName", "仓位名称", 0, 0, 3);
    edtNum1_ = AddField<TQ7NumericEdit>(grid, "edtNum1", "仓位比例", 1, 0);
    edtNum2_ = AddField<TQ7NumericEdit>(grid, "edtNum2", "/", 1, 2);
    edtName_->SetTabOnEnter(true);
    // The name becomes a key of the settings file.
    edtName_->setValidator(new QRegularExpressionValidator(QRegularExpression(R"([^=;#\[\]]*)"), this));
    LimitTo(edtNum1_, MAX_NUMERATOR);
    LimitTo(edtNum2_, MAX_DENOMINATOR);
    edtName_->setFocus();
}

TLockNumRcd TfrmVQCustomLockNum::Ratio() const
{
    // `Commit` takes the name from here as well, so the trimmed name that was checked is the one
    // that gets stored.
    return {Trim(edtName_->GetText()), LimitedValue(edtNum1_), LimitedValue(edtNum2_)};
}

bool TfrmVQCustomLockNum::Commit()
{
    const QString name = Ratio().Name;
    const QList<TLockNumRcd>& ratios = GetSelfParams().ConfigEx.LockNums;
    const bool taken =
        std::any_of(ratios.begin(), ratios.end(), [&](const auto& ratio) { return SameText(ratio.Name, name); });
    // A name of blanks alone counts as empty after trimming. Empty and taken names get different
    // messages, and both return focus to the name.
    if (!name.isEmpty() && !taken)
        return true;
    ShowError(MessageText(name.isEmpty() ? "m2081" : "m2083"));
    edtName_->setFocus();
    return false;
}
