#pragma once

// The edits of the dialogs, and the checks of what is typed into them.

#include "controls/edits/numeric_edit.h"

class QAbstractButton;

/// An edit that takes a decimal point.
TQ7NumericEdit* MakeDecimalEdit(const QString& name, const QString& displayFormat = "0.##;-0.##");

/// No more than two decimals can be typed.
void LimitToCents(QLineEdit* edit);

void ClickOnEnter(QWidget* edit, QAbstractButton* button);

/// Unless `sound`, it shows the error of that key and focuses the control, if there is one. Gives `sound`.
bool Require(bool sound, const QString& messageKey, QWidget* control);

/// Finishes the entry, and refuses it unless it is above 0.
bool RequirePositive(TQ7NumericEdit* edit, const QString& messageKey);
