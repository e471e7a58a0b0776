/*
 * Builds the two preset edits of the delivery dialogs and turns an optional fault into a refusal,
 * so a form can work out its fault first and report it in one call.
 */
#include "screens/trading/delivery/form_inputs.h"

#include "controls/edits/field_layout.h"
#include "screens/framework/base/dialog_inputs.h"

namespace {

constexpr int CHOICE_LENGTH = 120;
constexpr int PASSWORD_LENGTH = 20;

} // namespace

bool Passes(QWidget* form, const std::optional<InputFault>& fault)
{
    // A fault that names no control skips the search and passes null.
    return !fault
           || Require(false, fault->message, fault->control ? form->findChild<QWidget*>(fault->control) : nullptr);
}

TQ7Edit* MakeChoiceEdit(const QString& name)
{
    auto* edit = MakeControl<TQ7Edit>(name);
    edit->SetReadOnly(true);
    edit->SetMaxLength(CHOICE_LENGTH);
    return edit;
}

TQ7Edit* MakePickPasswordEdit(const QString& name)
{
    auto* edit = MakeControl<TQ7Edit>(name);
    edit->SetPasswordChar(u'*');
    edit->SetMaxLength(PASSWORD_LENGTH);
    return edit;
}
