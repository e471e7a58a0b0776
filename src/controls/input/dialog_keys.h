#pragma once

#include "controls/input/hook_list.h"
#include "controls/input/key_stroke.h"

#include <QPointer>
#include <QWidget>

#include <memory>

/// A window's key filter. Before the focused control gets a key, it offers Enter, Escape and accelerators to the
/// window's `DialogKeyTarget`s, and then shows the key to the form.
///
/// It lives as long as somebody holds it, since the window may be the host's and outlive this library.
class DialogKeys : public QObject, public std::enable_shared_from_this<DialogKeys> {
    Q_OBJECT

public:
    static std::shared_ptr<DialogKeys> Of(QWidget* window);

    // The form's preview of the keys of all its controls. A hook may swallow a key, and the later ones still see it.
    HookList<KeyStroke> onKeyDown;
    HookList<QChar> onKeyPress;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DialogKeys(QWidget* window);

    void Watch(QWidget* focus);
    bool OfferToTargets(const QKeyEvent& event, QWidget* receiver) const;
    bool Preview(const QKeyEvent& event);

    QPointer<QWidget> window_;
    QPointer<QWidget> watched_;
    const QEvent* passedOn_ = nullptr;
};

/// The base of a control that answers keys while it is visible and enabled, wherever its window's focus is.
class DialogKeyTarget {
public:
    /// `key` is `Qt::Key_Return` or `Qt::Key_Escape`, without modifiers. True consumes it.
    /// While a push button has the focus, it alone is asked about Enter.
    virtual bool DialogKey(int /*key*/) { return false; }

    /// A character that may be an accelerator. True consumes it.
    virtual bool DialogChar(QChar /*character*/) { return false; }

    virtual bool IsPushButton() const { return false; }

protected:
    virtual ~DialogKeyTarget() = default;

    /// To be called from the control's `showEvent`, when its window is known.
    void JoinDialogKeys(QWidget* control) { keys_ = DialogKeys::Of(control->window()); }

private:
    std::shared_ptr<DialogKeys> keys_;
};

/// Whether `caption` marks that character with "&", in either case.
bool IsAccelerator(QChar character, const QString& caption);
