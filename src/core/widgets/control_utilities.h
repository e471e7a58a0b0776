#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;

/// The class or one of its bases has that name, without regard to case.
bool InheritsFromName(const QObject* object, const QString& className);
bool HasProperty(const QObject* object, const char* name);
bool IsFrame(const QObject* object); ///< A `TFrameBase`.

/// The widgets and actions that belong to a form or frame, without the insides of nested frames and windows.
QObjectList OwnedComponents(const QWidget* form);

/// `window` is one of the control's parents.
bool ListHasWindow(const QWidget* control, const QObject* window);

/// Runs a control's key-down and key-up handlers, which may change the key. The controls lie above this layer.
using KeyHandlers = std::function<void(QWidget* control, int& key)>;

/// Hands a `Qt::Key` to the handlers of `ownerForm`'s focused control, when that belongs to `form`. `Qt::Key_Return`
/// on a `TQ7BitBtn` clicks it, clears `key` and answers true.
bool DispatchKeyToActiveControl(QWidget* form, int& key, QWidget* ownerForm, const KeyHandlers& runHandlers);

/// Makes a window a frameless child that fills the panel.
void EmbedWindow(QWidget* window, QWidget* panel);

/// Where a pop-up of that size goes: under `control`, or above it when there is more room, and inside `workArea`.
QRect BoundsBelow(const QRect& control, QSize size, const QRect& workArea);
void PlaceBelowControl(QWidget* popup, const QWidget* control);

/// Whether a typed character keeps a number to one point and that many decimals. Backspace is U+0008.
[[nodiscard]] bool CheckDecimalKey(const QString& text, int selectionStart, int selectionEnd, QChar key, int decimals);
[[nodiscard]] bool CheckDecimalKey(const QLineEdit* edit, QChar key, int decimals);
