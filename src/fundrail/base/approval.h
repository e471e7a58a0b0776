#pragma once

// The host's say over every movement of funds.

#include <QString>

class QObject;
class QWidget;

namespace fundrail {

/// Replaces the earlier registration. Without a window, everything is approved unasked.
void RegisterVerifyWindow(QObject* window, const QString& refusalText);

/// Asks the registered window, and shows the refusal text unless it approves. A window that has gone never does.
bool VerifyWithHost(QWidget* asker);

} // namespace fundrail
