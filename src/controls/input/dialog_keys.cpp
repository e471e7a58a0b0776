/*
 * Filters the key presses of a window before its focused control gets them. Of hands out one
 * shared filter per window, and Watch moves it along with the focus. A press goes first to the
 * dialog targets, then to the form's preview hooks, and reaches the control only if neither
 * consumes it.
 */
#include "controls/input/dialog_keys.h"

#include "controls/input/control_events.h"
#include "controls/input/handlers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>
#include <vector>

namespace {

// A ControlInput decides for itself. Of the other widgets, only a plain text edit that can be
// written in keeps Enter, and none keeps Escape.
bool WantsKey(const QWidget* receiver, int key)
{
    if (const auto* input = dynamic_cast<const ControlInput*>(receiver))
        return input->WantsDialogKey(key);
    const auto* memo = qobject_cast<const QPlainTextEdit*>(receiver);
    return memo && !memo->isReadOnly() && key == Qt::Key_Return;
}

template <typename Offer>
bool AnyTargetTakes(const QWidget* window, Offer offer)
{
    const auto widgets = window->findChildren<QWidget*>();
    return std::any_of(widgets.begin(), widgets.end(), [&](QWidget* widget) {
        auto* target = dynamic_cast<DialogKeyTarget*>(widget);
        // findChildren also returns the contents of child dialogs, which the window comparison
        // excludes. The search ends at the first target that takes the key.
        return target && widget->isVisible() && widget->isEnabled() && widget->window() == window && offer(*target);
    });
}

} // namespace

std::shared_ptr<DialogKeys> DialogKeys::Of(QWidget* window)
{
    // Weak pointers leave the lifetime to the holders. A filter whose window is gone has a null
    // window_, so it cannot match a new window at the same address.
    static std::vector<std::weak_ptr<DialogKeys>> filters;
    std::erase_if(filters, [](const auto& filter) { return filter.expired(); });
    for (const auto& filter : filters) {
        if (auto keys = filter.lock(); keys->window_ == window)
            return keys;
    }
    std::shared_ptr<DialogKeys> keys(new DialogKeys(window));
    filters.push_back(keys);
    return keys;
}

DialogKeys::DialogKeys(QWidget* window)
    : window_(window)
{
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focus) { Watch(focus); });
    // focusChanged tells only of later changes, so the present focus is picked up here.
    Watch(window->focusWidget());
}

void DialogKeys::Watch(QWidget* focus)
{
    // Focus that goes to nothing, to the window itself or to another window leaves the previous
    // control watched.
    if (!focus || !window_ || focus == window_ || focus->window() != window_->window() || !window_->isAncestorOf(focus))
        return;
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = focus;
    focus->installEventFilter(this);
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Forgetting the event here keeps a later press at the same address from being taken for the
    // one passed on.
    if (event->type() == QEvent::KeyRelease)
        passedOn_ = nullptr;
    if (event->type() != QEvent::KeyPress || !window_)
        return false;

    // A key that the focused control ignores comes by a second time, on its way up.
    const bool atWindow = watched == window_;
    if (std::exchange(passedOn_, nullptr) == event && atWindow)
        return false;

    // A handler may close the window and drop the last holder of this filter, which must survive
    // until the method returns.
    const auto keepAlive = shared_from_this();
    const QPointer<QWidget> receiver = static_cast<QWidget*>(watched);
    const auto& key = *static_cast<QKeyEvent*>(event);
    QWidget* focus = atWindow && window_->focusWidget() ? window_->focusWidget() : receiver.data();
    // The order gives targets precedence over the preview. If a handler deleted the receiver, the
    // key ends here.
    if (OfferToTargets(key, focus) || Preview(key) || !receiver)
        return true;
    passedOn_ = atWindow ? nullptr : event;
    return false;
}

bool DialogKeys::OfferToTargets(const QKeyEvent& event, QWidget* receiver) const
{
    const KeyStroke stroke = KeyStroke::Of(event);
    if (stroke.Is(Qt::Key_Return) || stroke.Is(Qt::Key_Escape)) {
        if (WantsKey(receiver, stroke.key))
            return false;
        if (stroke.key == Qt::Key_Return) {
            // A focused push button alone answers Enter, so another default button cannot act in
            // its place. A plain QPushButton is clicked directly.
            if (auto* target = dynamic_cast<DialogKeyTarget*>(receiver); target && target->IsPushButton())
                return target->DialogKey(stroke.key);
            if (auto* button = qobject_cast<QPushButton*>(receiver)) {
                RunHandler([&] { button->click(); });
                return true;
            }
        }
        return AnyTargetTakes(window_, [&](DialogKeyTarget& target) { return target.DialogKey(stroke.key); });
    }

    // A button has no use for letters, so with the focus on one an accelerator needs no Alt.
    const bool accelerates = (stroke.modifiers & ~Qt::ShiftModifier) == Qt::AltModifier
                             || (!stroke.modifiers && qobject_cast<QAbstractButton*>(receiver));
    // Within these bounds Qt's key codes equal Latin-1 characters, so the code converts directly:
    // Alt+A arrives as 0x41, "A". Function and arrow keys lie above them.
    if (!accelerates || stroke.key <= Qt::Key_Space || stroke.key > Qt::Key_ydiaeresis)
        return false;
    return AnyTargetTakes(window_, [&](DialogKeyTarget& target) { return target.DialogChar(QChar(stroke.key)); });
}

bool DialogKeys::Preview(const QKeyEvent& event)
{
    // The stroke is a copy, so a hook can swallow the key but not replace it. A failing hook
    // swallows it too, and a key swallowed here never reaches onKeyPress.
    KeyStroke stroke = KeyStroke::Of(event);
    if (stroke.key != 0 && (!RunHandler([&] { onKeyDown.Run(stroke); }) || stroke.key == 0))
        return true;
    QChar character = TypedCharacter(event);
    return !character.isNull() && (!RunHandler([&] { onKeyPress.Run(character); }) || character.isNull());
}

bool IsAccelerator(QChar character, const QString& caption)
{
    // "&&" stands for a literal ampersand and is removed first: "Save && &Close" answers to C,
    // "R&&D" to nothing.
    const QString marked = QString(caption).remove("&&");
    const qsizetype mark = marked.indexOf(u'&');
    return mark >= 0 && mark + 1 < marked.size() && marked[mark + 1].toUpper() == character.toUpper();
}
