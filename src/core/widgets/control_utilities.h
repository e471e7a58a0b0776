#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QLineEdit;

/// The class or one of its bases has that name, without regard to case.
bool InheritsFromName(const QObject* object, const QString& className);
bool HasProperty(const QObject* object, const char* name);

/// The widgets and actions that belong to a form or frame, without the insides of nested frames and windows.
QObjectList OwnedComponents(const QWidget* form);

/// `window` is one of the control's parents.
bool ListHasWindow(const QWidget* control, const QObject* window);

/// Hands a `VirtualKey` to the key handlers of `ownerForm`'s focused control, when that belongs to `form`. Enter on a
/// `TQ7BitBtn` clicks it, clears `key` and answers true.
bool DispatchKeyToActiveControl(QWidget* form, int& key, Qt::KeyboardModifiers modifiers, QWidget* ownerForm);

/// Makes a window a frameless child that fills the panel.
void EmbedWindow(QWidget* window, QWidget* panel);

/// Where a pop-up of that size goes: under `control`, or above it when there is more room, and inside `workArea`.
QRect BoundsBelow(const QRect& control, QSize size, const QRect& workArea);
void PlaceBelowControl(QWidget* popup, const QWidget* control);

/// Whether a typed character keeps a number to one point and that many decimals. Backspace is U+0008.
[[nodiscard]] bool CheckDecimalKey(const QString& text, int selectionStart, int selectionEnd, QChar key, int decimals);
[[nodiscard]] bool CheckDecimalKey(const QLineEdit* edit, QChar key, int decimals);
