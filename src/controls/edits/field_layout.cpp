/*
 * Places a field and its bound label into form, box or grid layouts. Each AddField first has the
 * label join the layout, then adds the two side by side or, for a label above, as a nested column.
 */
#include "controls/edits/field_layout.h"

namespace {

QWidget* WidgetOf(const FieldControl* field)
{
    // The label's buddy is the way from a FieldControl to the widget that a layout can take.
    return field->GetLabel()->buddy();
}

bool HasLabelAbove(const FieldControl* field)
{
    return field->GetLabel()->GetPosition() == lpAbove;
}

/// The label and its control, in a row or a column of their own.
QBoxLayout* PairLayout(FieldControl* field)
{
    auto* pair = new QBoxLayout(HasLabelAbove(field) ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    pair->setSpacing(field->GetLabel()->GetSpacing());
    pair->addWidget(field->GetLabel());
    pair->addWidget(WidgetOf(field));
    return pair;
}

} // namespace

QFormLayout* MakeFormLayout(QWidget* parent)
{
    auto* layout = new QFormLayout(parent);
    layout->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(6);
    return layout;
}

void AddField(QFormLayout* layout, FieldControl* field)
{
    field->GetLabel()->JoinLayout();
    if (HasLabelAbove(field))
        layout->addRow(PairLayout(field));
    else
        layout->addRow(field->GetLabel(), WidgetOf(field));
}

void AddField(QBoxLayout* layout, FieldControl* field)
{
    field->GetLabel()->JoinLayout();
    layout->addLayout(PairLayout(field));
}

void AddField(QGridLayout* layout, FieldControl* field, int row, int column, int span)
{
    field->GetLabel()->JoinLayout();
    if (HasLabelAbove(field))
        return layout->addLayout(PairLayout(field), row, column, 1, span + 1);
    layout->addWidget(field->GetLabel(), row, column);
    layout->addWidget(WidgetOf(field), row, column + 1, 1, span);
}
