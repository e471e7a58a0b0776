#pragma once

// The library's windows among all those of the host's process.

class QDialog;
class QString;
class QWidget;

namespace fundrail {

/// The host's window, over which the library's first window is modal. May be null.
void SetApplicationWindow(QWidget* window);

/// Gives the window the library's font and colours, whatever the host's are, and lists it. One that deletes itself
/// on closing is at the latest deleted when the library is unloaded.
void RegisterForm(QWidget* form);

/// Makes the window modal over its parent or the application window. Web pages, which have neither, stay usable.
void MakeModal(QWidget* form);

/// Shows one of Qt's own dialogs, modal in the same way. True when it was accepted.
bool RunStandardDialog(QDialog& dialog, const QString& name, const QString& caption);

/// From the newest to the oldest; an open question is answered with no.
void CloseAllForms();

} // namespace fundrail
