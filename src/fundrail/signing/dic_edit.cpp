#include "fundrail/signing/dic_edit.h"

#include "fundrail/signing/dic.h"
#include "platform/text.h"

namespace fundrail {

TQ7DicEdit::TQ7DicEdit(QWidget* parent)
    : TQ7CustomButtonEdit(parent)
{
    SetBtnVisible(MAIN_BUTTON, false);
    SetBtnKind(ALT_BUTTON, bkFind);
    SetBtnHint(ALT_BUTTON, "请按PageDown打开列表...");
}

void TQ7DicEdit::SetUDic(const QString& table)
{
    table_ = Trim(table);
    SetBtnVisible(ALT_BUTTON, HasTable());
}

void TQ7DicEdit::SetValue(const QString& value)
{
    if (!HasTable())
        return SetText(value);
    LookUp(value);
    Display();
}

void TQ7DicEdit::DoEnter(Qt::FocusReason reason)
{
    TQ7CustomButtonEdit::DoEnter(reason);
    editing_ = true;
    Display();
    if (!GetAutoSelect())
        end(false);
}

void TQ7DicEdit::DoExit()
{
    editing_ = false;
    if (HasTable() && Trim(GetText()) != value_.code)
        LookUp(GetText());
    Display();
    try {
        TQ7CustomButtonEdit::DoExit();
    } catch (const std::exception&) {
        editing_ = true;
        Display();
        Events()->RefuseLeave();
        throw;
    }
}

void TQ7DicEdit::KeyDown(KeyStroke& key)
{
    TQ7CustomButtonEdit::KeyDown(key);
    if (key.key == Qt::Key_PageDown) {
        key.Swallow();
        DropDown();
    }
}

void TQ7DicEdit::DropDown()
{
    const TDic* dic = TDic::Provider();
    if (!dic || !HasTable() || !isEnabled() || isReadOnly())
        return;
    const QRect drop(mapToGlobal(QPoint(-2, height() - 2)), size());
    if (const auto chosen = dic->ShowDicList(this, drop, table_, GetText())) {
        value_ = *chosen;
        setFocus();
        Display();
    }
}

void TQ7DicEdit::LookUp(const QString& code)
{
    if (const TDic* dic = TDic::Provider())
        value_ = dic->FindDicCode(table_, code).value_or(CodeRow());
}

void TQ7DicEdit::Display()
{
    if (!HasTable())
        return;
    if (editing_ || value_.code.isEmpty()) {
        SetText(value_.code);
        selectAll();
    } else {
        SetText("[" + value_.code + "] " + value_.text);
        home(false);
    }
}

} // namespace fundrail
