#pragma once

// The dialogs that ask for the length of a period of any days or minutes.

#include <optional>

class QWidget;

// Each is centred on the window of `owner`, and gives none when it is cancelled.
std::optional<int> ShowDayDialog(const QWidget* owner);
std::optional<int> ShowMinuteDialog(const QWidget* owner);
