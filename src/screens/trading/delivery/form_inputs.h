#pragma once

// The edits and the refusals that the delivery dialogs share.

#include "controls/edits/edit.h"

#include <optional>

/// Why a dialog's input is refused.
struct InputFault {
    const char* message;      ///< A message key.
    const char* control = {}; ///< The name of the control to correct, if there is one.
};

/// Shows the fault, if there is one, and focuses its control. True when there is none.
[[nodiscard]] bool Passes(QWidget* form, const std::optional<InputFault>& fault);

/// An edit that only shows what was chosen elsewhere.
TQ7Edit* MakeChoiceEdit(const QString& name);

TQ7Edit* MakePickPasswordEdit(const QString& name);
