#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLineEdit;

/// A widget whose components are its own, as a frame's are: a walk over a form's components stops at it, and its
/// caption is not a window title. The screens' frames lie above this layer, so they say so through this interface.
class ComponentOwner {
public:
    virtual ~ComponentOwner() = default;
};
Q_DECLARE_INTERFACE(ComponentOwner, "Quillon.ComponentOwner")

bool HasProperty(const QObject* object, const char* name);
bool IsFrame(const QObject* object); ///< A `ComponentOwner`.

/// The widgets and actions that belong to a form or frame, without the insides of nested frames and windows.
QObjectList OwnedComponents(const QWidget* form);

/// `window` is one of the control's parents.
bool ListHasWindow(const QWidget* control, const QObject* window);

/// What handing a key to a control needs of the controls, which lie above this layer.
struct KeyHandlers {
    /// Runs the control's key-down and key-up handlers, which may change the key.
    std::function<void(QWidget* control, int& key)> run;
    /// Whether `Qt::Key_Return` clicks the button (`TQ7BitBtn` does).
    std::function<bool(const QAbstractButton* button)> returnClicks;
};

/// Hands a `Qt::Key` to the handlers of `ownerForm`'s focused control, when that belongs to `form`. `Qt::Key_Return`
/// on a button that it clicks clicks it, clears `key` and answers true.
bool DispatchKeyToActiveControl(QWidget* form, int& key, QWidget* ownerForm, const KeyHandlers& handlers);

/// Makes a window a frameless child that fills the panel.
void EmbedWindow(QWidget* window, QWidget* panel);

/// Where a pop-up of that size goes: under `control`, or above it when there is more room, and inside `workArea`.
QRect BoundsBelow(const QRect& control, QSize size, const QRect& workArea);
void PlaceBelowControl(QWidget* popup, const QWidget* control);

/// Whether a typed character keeps a number to one point and that many decimals. Backspace is U+0008.
[[nodiscard]] bool CheckDecimalKey(const QString& text, int selectionStart, int selectionEnd, QChar key, int decimals);
[[nodiscard]] bool CheckDecimalKey(const QLineEdit* edit, QChar key, int decimals);
