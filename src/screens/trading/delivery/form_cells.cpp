/*
 * Makes the labelled cells and special edits of the delivery forms and reports faulty input.
 * SetUpCell gives a cell its row layout, so it must run before controls are put in, as MakeCell
 * does.
 */
#include "screens/trading/delivery/form_cells.h"

#include "core/params/texts.h"
#include "platform/font.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/base/skin_handler.h"

namespace {

constexpr int CELL_HEIGHT = 32;
constexpr int CAPTION_WIDTH = 84;
constexpr int CELL_SPACING = 6;
constexpr int CHOICE_LENGTH = 120;
constexpr int PASSWORD_LENGTH = 20;

} // namespace

// The focus moves after the message, to the control found by its object name. A fault without a
// control, or with a name that the form lacks, just shows its message.
bool Passes(QWidget* form, const std::optional<InputFault>& fault)
{
    if (!fault)
        return true;
    ShowError(fault->message);
    if (auto* control = fault->control ? form->findChild<QWidget*>(fault->control) : nullptr)
        control->setFocus();
    return false;
}

// Takes an existing cell, so that a subclass such as DepotChooser can set itself up.
void SetUpCell(TQ7LabelGrid* cell, const QString& name, const QString& caption)
{
    cell->setObjectName(name);
    cell->SetCaption(caption);
    cell->SetCaptionWidth(CAPTION_WIDTH);
    cell->setFixedHeight(CELL_HEIGHT);
    cell->setFont(MakeFont());
    ApplySkinByClassName(cell);

    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(CELL_SPACING, 2, CELL_SPACING, 2);
    row->setSpacing(CELL_SPACING);
}

TQ7LabelGrid* MakeCell(const QString& name, const QString& caption, const QWidgetList& controls)
{
    auto* cell = new TQ7LabelGrid;
    SetUpCell(cell, name, caption);
    // The first control gets the stretch and takes the spare width.
    for (QWidget* control : controls)
        Fill(cell, control, control == controls.first() ? 1 : 0);
    return cell;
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
