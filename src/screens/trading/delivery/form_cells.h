#pragma once

// What the delivery dialogs are built from: cells of a caption and a value, some with controls in them.

#include "controls/edits/edit.h"
#include "controls/panels/label_grid.h"

/// Why a dialog's input is refused.
struct InputFault {
    const char* message;      ///< A message key.
    const char* control = {}; ///< The name of the control to correct, if there is one.
};

/// Shows the fault, if there is one, and focuses its control. True when there is none.
[[nodiscard]] bool Passes(QWidget* form, const std::optional<InputFault>& fault);

/// Gives a cell the dialogs' look and a layout for controls.
void SetUpCell(TQ7LabelGrid* cell, const QString& name, const QString& caption);

/// A cell whose first control takes the spare width.
TQ7LabelGrid* MakeCell(const QString& name, const QString& caption, const QWidgetList& controls = {});

/// An edit that only shows what was chosen elsewhere.
TQ7Edit* MakeChoiceEdit(const QString& name);

TQ7Edit* MakePickPasswordEdit(const QString& name);
