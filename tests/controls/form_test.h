/*
 * Gives tests of input controls an active window and imitates a user's keys, input method and
 * clipboard on the focused widget. Signals and hooks are recorded as words in one log, which
 * TakeLog() returns joined by spaces and empties. Tests add controls to the form's layout, act on
 * the focus and then compare the log or the control's state.
 */
#pragma once

#include "tests/support/testing.h"

#include "controls/edits/edit.h"
#include "controls/edits/field_layout.h"
#include "controls/input/hook_list.h"
#include "controls/input/modal_form.h"
#include "platform/font.h"

#include <QApplication>
#include <QClipboard>

class TestForm : public QWidget, public ModalForm {
public:
    std::vector<int> endings;

protected:
    // Keeps the result instead of closing, so the form stays open.
    void EndModal(int result) override { endings.push_back(result); }
};

/// An active window whose focus starts in the edit `other`. Input goes to whatever has the focus, as a user's does.
class FormTest : public testing::Test {
protected:
    FormTest()
    {
        form.setFont(MakeFont());
        form.resize(400, 300);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        other->setFocus();
    }

    template <typename Control>
    Control* Add(const QString& caption = {})
    {
        auto* control = AddControl<Control>(layout, "control", caption);
        control->show();
        // Places the control at once, so that a test can use its geometry without waiting for
        // events.
        layout->activate();
        return control;
    }

    static QWidget* Focus() { return QApplication::focusWidget(); }

    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // An open popup takes the keys first, as it would from a real keyboard.
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup->focusWidget() : Focus(), key, modifiers);
    }

    static void Type(const QString& text) { QTest::keyClicks(Focus(), text); }

    static void Compose(const QString& text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(Focus(), &event);
    }

    static void Paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        Press(Qt::Key_V, Qt::ControlModifier);
    }

    /// From now on the signal adds `name` to `log`.
    template <typename Sender, typename Signal>
    void Watch(Sender* sender, Signal signal, const QString& name)
    {
        QObject::connect(sender, signal, &form, [this, name] { log.append(name); });
    }

    /// From now on each value the hooks see adds `name` to `log`.
    template <typename Value>
    void Watch(HookList<Value>& hooks, const QString& name)
    {
        hooks.Add(&form, [this, name](Value&) { log.append(name); });
    }

    QString TakeLog() { return std::exchange(log, {}).join(u' '); }

    // Declared before form, so it still exists while the form destroys its controls, whose signals
    // may append to it.
    QStringList log;
    TestForm form;
    QVBoxLayout* layout = new QVBoxLayout(&form);
    TQ7Edit* other = AddControl<TQ7Edit>(layout, "other");
};

inline Color PixelOf(QWidget* widget, int x, int y)
{
    return FromQColor(widget->grab().toImage().pixelColor(x, y));
}
