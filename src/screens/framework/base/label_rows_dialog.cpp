/*
 * Builds a dialog around one table of rows, which the constructor puts first into a stack.
 * Headings go in above the table, and what is added to the stack later goes below it.
 */
#include "screens/framework/base/label_rows_dialog.h"

namespace {

constexpr int DIALOG_WIDTH = 380;
constexpr QMargins STACK_MARGINS(12, 6, 12, 0);

} // namespace

LabelRowsDialog::LabelRowsDialog(const QString& title)
    : Stack(MakeTableStack(Q7Container1))
    , rows_(new ValueTable)
{
    setWindowTitle(title);
    setMinimumWidth(DIALOG_WIDTH);
    Stack->setContentsMargins(STACK_MARGINS);
    Stack->setSpacing(0);
    Stack->addWidget(rows_);
}

void LabelRowsDialog::SetHeading(const QString& text)
{
    // Index 0 is above the table at any time; a second heading would land above the first.
    Stack->insertWidget(0, MakeTitlePanel(text));
}

TQ7LabelGrid* LabelRowsDialog::AddRow(const QString& name, const QString& caption, const QWidgetList& controls)
{
    return rows_->Add(MakeCell(name, caption, controls));
}

TQ7LabelGrid* LabelRowsDialog::AddValueRow(const QString& name, const QString& caption, const QString& value,
                                           QWidget* trailing)
{
    TQ7LabelGrid* row = rows_->AddValue(name, caption, value);
    if (trailing)
        row->layout()->addWidget(trailing);
    return row;
}
