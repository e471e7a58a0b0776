#include "screens/framework/base/dialog_inputs.h"

#include "controls/edits/field_layout.h"
#include "controls/input/control_events.h"
#include "core/params/texts.h"
#include "core/widgets/control_utilities.h"

#include <QAbstractButton>

namespace {

constexpr int CENT_DIGITS = 2;

} // namespace

TQ7NumericEdit* MakeDecimalEdit(const QString& name, const QString& displayFormat)
{
    auto* edit = MakeControl<TQ7NumericEdit>(name);
    edit->SetIntegersOnly(false);
    edit->SetDisplayFormat(displayFormat);
    return edit;
}

void LimitToCents(QLineEdit* edit)
{
    EventsOf(edit)->onKeyPress.Add(edit, [edit](QChar& key) {
        if (key.isPrint() && !CheckDecimalKey(edit, key, CENT_DIGITS))
            key = {};
    });
}

void ClickOnEnter(QWidget* edit, QAbstractButton* button)
{
    EventsOf(edit)->onKeyDown.Add(button, [button](KeyStroke& key) {
        if (key.key == Qt::Key_Return) {
            key.Swallow();
            button->click();
        }
    });
}

bool Require(bool sound, const QString& messageKey, QWidget* control)
{
    if (sound)
        return true;
    ShowError(MessageText(messageKey));
    if (control)
        control->setFocus();
    return false;
}

bool RequirePositive(TQ7NumericEdit* edit, const QString& messageKey)
{
    return Require(edit->FinishEntry() > 0, messageKey, edit);
}
