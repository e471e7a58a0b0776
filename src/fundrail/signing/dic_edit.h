#pragma once

#include "controls/edits/button_edit.h"
#include "fundrail/signing/code_tables.h"

namespace fundrail {

/// An edit for a code of a code table, typed or chosen from a list. Without a table it is a plain edit.
class TQ7DicEdit : public TQ7CustomButtonEdit {
public:
    explicit TQ7DicEdit(QWidget* parent = nullptr);

    /// Names the table.
    void SetUDic(const QString& table);

    /// The code; what the user types counts once the edit is left. A code that the table lacks becomes empty.
    QString GetValue() const { return HasTable() ? value_.code : GetText(); }
    void SetValue(const QString& value);

protected:
    void DoAltBtnClick() override { DropDown(); }
    void DoEnter(Qt::FocusReason reason) override;
    void DoExit() override;
    void KeyDown(KeyStroke& key) override;

private:
    bool HasTable() const { return !table_.isEmpty(); }
    void DropDown();
    void LookUp(const QString& code);
    void Display();

    QString table_;
    CodeRow value_;
    bool editing_ = false;
};

} // namespace fundrail
