/*
 * Listens to the whole application's events and turns the user's input into messages on the host's
 * bus. Key presses and shortcuts are translated and published as HOST_KEY, unless a modal window,
 * a popup or a web page has the input. Along the way they count as activity, as do mouse and
 * input-method events: HOST_IDLE goes out with 0 and a single-shot timer is restarted, which sends
 * HOST_IDLE with 1 once it runs out. Mouse moves also prompt the module to track hovering.
 */
#include "sandbox/host/input_relay.h"

#include "hostapi/host_codes.h"
#include "sandbox/host/host_application.h"

#include <QApplication>
#include <QKeyEvent>

#include <span>

namespace {

constexpr std::chrono::seconds PAUSE(1);

constexpr std::pair<Qt::Key, VirtualKey> NAMED_KEYS[] = {
    {Qt::Key_Backspace, VK_BACK},    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},       {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},      {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},   {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Escape, VK_ESCAPE},     {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},      {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},           {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},         {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},       {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},     {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Plus, VK_OEM_PLUS},     {Qt::Key_Equal, VK_OEM_PLUS},
    {Qt::Key_Comma, VK_OEM_COMMA},   {Qt::Key_Minus, VK_OEM_MINUS},
    {Qt::Key_Period, VK_OEM_PERIOD},
};

constexpr std::pair<Qt::Key, VirtualKey> KEYPAD_KEYS[] = {
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},     {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},    {Qt::Key_Slash, VK_DIVIDE},
};

int Look(std::span<const std::pair<Qt::Key, VirtualKey>> table, Qt::Key key)
{
    const auto found = std::ranges::find(table, key, &std::pair<Qt::Key, VirtualKey>::first);
    return found != table.end() ? found->second : 0;
}

} // namespace

// Letters and the digits of the main row pass unchanged, since Qt and the virtual keys both number
// them by their ASCII codes. A keypad 7 becomes VK_NUMPAD0 + 7, and F4 becomes VK_F1 + 3.
int ToVirtualKey(QKeyCombination combination)
{
    const Qt::Key key = combination.key();
    const bool onKeypad = combination.keyboardModifiers().testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return onKeypad ? VK_NUMPAD0 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + (key - Qt::Key_F1);
    // The keypad table goes first because plus, minus and period are in both: a keypad plus gives
    // VK_ADD, the other one VK_OEM_PLUS. A keypad key it lacks, such as Enter, falls through to
    // the named keys.
    const int keypadKey = onKeypad ? Look(KEYPAD_KEYS, key) : 0;
    return keypadKey ? keypadKey : Look(NAMED_KEYS, key);
}

InputRelay::InputRelay(HostApplication& host)
    : host_(host)
{
    pauseTimer_.setSingleShot(true);
    pauseTimer_.setInterval(PAUSE);
    connect(&pauseTimer_, &QTimer::timeout, this, [this] { host_.GetMessageBus()->Publish({HOST_IDLE, 0, 1}); });
    qApp->installEventFilter(this);
}

// True stops the event. That happens only when relaying the key has deleted or hidden the
// receiver; otherwise the widget still gets its input.
bool InputRelay::eventFilter(QObject* receiver, QEvent* event)
{
    // One press passes the native window, the focused widget and that widget's parents; it is spontaneous only up to
    // the first widget.
    const bool firstSight = event->spontaneous() && receiver->isWidgetType();
    switch (event->type()) {
    case QEvent::KeyPress:
        if (firstSight) {
            const QPointer target = static_cast<QWidget*>(receiver);
            const bool wasVisible = target->isVisible();
            const auto* press = static_cast<QKeyEvent*>(event);
            RelayKey(press->keyCombination(), press->text());
            // The key may have replaced its own screen, where F4 would still drop a combo box's list.
            return !target || (wasVisible && !target->isVisible());
        }
        break;
    case QEvent::Shortcut: {
        // A press that triggers a shortcut arrives as nothing else.
        const QPointer<QObject> alive(receiver);
        // The event carries no text, so only the first combination of the sequence is relayed.
        RelayKey(static_cast<QShortcutEvent*>(event)->key()[0], {});
        return !alive;
    }
    case QEvent::MouseMove:
        NoteInput();
        TrackMouse();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::InputMethod:
        NoteInput();
        break;
    default:
        break;
    }
    return false;
}

void InputRelay::NoteInput()
{
    // Sent for each input, not just the first after a pause. Restarting the timer counts the pause
    // from the latest input.
    host_.GetMessageBus()->Publish({HOST_IDLE, 0, 0});
    pauseTimer_.start();
}

void InputRelay::RelayKey(QKeyCombination key, const QString& text)
{
    // Comes before the checks, so a key that is held back below still ends a pause.
    NoteInput();
    // A function key could replace the very screen that is asking.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    // What is typed into a bank's page is not for the trading screens.
    if (const QWidget* active = QApplication::activeWindow(); active && active->inherits("WebView"))
        return;
    // A key without a virtual key is published too, with 0 as its code and its text beside it.
    host_.GetMessageBus()->Publish({HOST_KEY, ToVirtualKey(key), key.keyboardModifiers().toInt(), text});
}

void InputRelay::TrackMouse()
{
    if (auto* tracker = dynamic_cast<IHoverTracker*>(host_.Module()))
        tracker->TrackMouseHover();
}
