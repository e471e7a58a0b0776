#pragma once

#include "controls/panels/label_grid.h"
#include "screens/framework/base/dialog_forms.h"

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

private:
    QVBoxLayout* const rows_;
    bool hasRows_ = false;
};

/// Unless `sound`, it shows the error of that key and focuses the control. Gives `sound`.
bool Require(bool sound, const QString& messageKey, QWidget* control);
