#pragma once

#include "screens/framework/base/dialog_forms.h"
#include "screens/framework/base/dialog_inputs.h"
#include "screens/framework/base/value_table.h"

/// A dialog whose work area is a table of captioned rows, each showing a value or holding controls.
class LabelRowsDialog : public TfrmTZPDialogFormBase {
    Q_OBJECT

protected:
    explicit LabelRowsDialog(const QString& title);

    /// Puts a heading above the rows.
    void SetHeading(const QString& text);

    /// Adds a row below the others. The first control takes the width that the rest leave.
    TQ7LabelGrid* AddRow(const QString& name, const QString& caption, const QWidgetList& controls = {});

    /// Adds a row of a value, which `trailing` follows at the right.
    TQ7LabelGrid* AddValueRow(const QString& name, const QString& caption, const QString& value,
                              QWidget* trailing = nullptr);

    /// Holds the rows, and takes what stands below them.
    QBoxLayout* const Stack;

private:
    ValueTable* const rows_;
};
