#pragma once

// Building screens in code:
//
//     auto* form = MakeFormLayout(this);
//     price_ = AddField<TQ7NumericEdit>(form, "edtPrice", "价格");
//     ok_ = AddControl<TQ7BitBtn>(buttons, "btnOk", "确定");

#include "controls/edits/field_control.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>

/// Labels right-aligned beside fields that fill the width.
QFormLayout* MakeFormLayout(QWidget* parent = nullptr);

// Each puts a control and its bound label into the layout.
void AddField(QFormLayout* layout, FieldControl* field);
void AddField(QBoxLayout* layout, FieldControl* field);

/// The label takes `column` and the control the `span` columns after it.
void AddField(QGridLayout* layout, FieldControl* field, int row, int column, int span = 1);

/// A new control with its name and caption. Qt's own labels and buttons take the caption as their text.
template <typename Control>
Control* MakeControl(const QString& name, const QString& caption = {}, QWidget* parent = nullptr)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    if constexpr (requires { control->SetCaption(caption); })
        control->SetCaption(caption);
    else if constexpr (requires { control->setText(caption); })
        control->setText(caption);
    return control;
}

/// Makes a field and adds it with its label. A grid also takes its row, column and span.
template <typename Field, typename Layout, typename... Cell>
Field* AddField(Layout* layout, const QString& name, const QString& caption, Cell... cell)
{
    auto* field = MakeControl<Field>(name, caption, layout->parentWidget());
    AddField(layout, field, cell...);
    return field;
}

/// Makes any other control and adds it; `place` is what the layout's `addWidget` takes after the widget.
template <typename Control, typename Layout, typename... Place>
Control* AddControl(Layout* layout, const QString& name, const QString& caption = {}, Place... place)
{
    auto* control = MakeControl<Control>(name, caption, layout->parentWidget());
    layout->addWidget(control, place...);
    return control;
}
