#pragma once

#include "controls/edits/numeric_edit.h"
#include "controls/panels/label_grid.h"

class FlatPanel;
class QBoxLayout;
class QGridLayout;

/// A dialog's table of captions and values, filled row by row.
class ValueTable : public QWidget {
    Q_OBJECT

public:
    explicit ValueTable(int columns = 1);

    // A unit stands at the end of its cell.
    TQ7LabelGrid* AddValue(const QString& name, const QString& caption, const QString& value, const QString& unit = {});
    TQ7LabelGrid* AddInput(const QString& name, const QString& caption, QWidget* input, const QString& unit = {});

private:
    QGridLayout* grid_;
    int columns_;
};

/// An edit that takes a decimal point.
TQ7NumericEdit* MakeDecimalEdit(const QString& name, const QString& displayFormat = "0.##;-0.##");

/// No more than two decimals can be typed.
void LimitToCents(QLineEdit* edit);

/// The layout of a dialog's work area that stacks such tables.
QBoxLayout* MakeTableStack(QWidget* workArea);

/// The heading of such a stack.
FlatPanel* MakeTitlePanel(const QString& caption);
QFont TitleFont();

/// Shows the error and puts the focus into the edit. Always false, for a check to return.
bool RefuseInput(QWidget* edit, const QString& messageKey);

/// Finishes the entry, and refuses it unless it is above 0.
bool RequirePositive(TQ7NumericEdit* edit, const QString& messageKey);
