#pragma once

#include "controls/edits/combo_box.h"
#include "controls/edits/numeric_edit.h"
#include "core/settings/config_ex.h"
#include "screens/framework/base/dialog_forms.h"

/// Keeps the list of the trader's own position ratios. Each change is saved at once.
class TfrmVQCustomMenu : public TfrmTZPDialogFormBase {
    Q_OBJECT

public:
    TfrmVQCustomMenu();

protected:
    void InitForm() override;

private:
    void FillList(int selected);
    void AddRatio();
    void DeleteRatio();

    TQ7ComboBox* cmbList_;
};

/// Asks for a new ratio.
class TfrmVQCustomLockNum : public TfrmTZPDialogFormBase {
    Q_OBJECT

public:
    TfrmVQCustomLockNum();

    TLockNumRcd Ratio() const;

protected:
    bool Commit() override;

private:
    TQ7Edit* edtName_;
    TQ7NumericEdit* edtNum1_;
    TQ7NumericEdit* edtNum2_;
};
