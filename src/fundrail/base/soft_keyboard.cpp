#include "fundrail/base/soft_keyboard.h"

#include "fundrail/base/draggable_window.h"
#include "fundrail/base/soft_keys.h"
#include "fundrail/base/widgets.h"
#include "platform/font.h"
#include "platform/keyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace fundrail {

namespace {

constexpr char KEYBOARD_NAME[] = "fFormSK";
constexpr QSize KEYBOARD_SIZE(350, 128);

QIcon ArrowIcon(const QPolygon& shaft, const QPolygon& head)
{
    return DrawIcon([&](QPainter& painter) {
        painter.drawPolyline(shaft);
        painter.setBrush(painter.pen().color());
        painter.drawPolygon(head);
    });
}

QIcon KeyIcon(int number)
{
    switch (number) {
    case KEY_TAB:
        return ArrowIcon({{1, 8}, {14, 8}, {14, 3}, {14, 13}}, {{13, 8}, {9, 4}, {9, 12}});
    case KEY_INSERT:
        return ArrowIcon({{3, 13}, {13, 13}, {8, 13}, {8, 2}}, {{8, 11}, {4, 7}, {12, 7}});
    case KEY_DELETE:
        return ArrowIcon({{4, 4}, {12, 12}, {8, 8}, {12, 4}, {4, 12}}, {});
    case KEY_BACKSPACE:
        return ArrowIcon({{2, 8}, {15, 8}}, {{1, 8}, {5, 4}, {5, 12}});
    case KEY_ENTER:
        return ArrowIcon({{2, 10}, {14, 10}, {14, 3}}, {{1, 10}, {5, 6}, {5, 14}});
    default:
        return {};
    }
}

Qt::Key CodeOf(SpecialKey key)
{
    constexpr std::array CODES{Qt::Key_Space,  Qt::Key_Tab,       Qt::Key_Insert,
                               Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return};
    return CODES[key - KEY_SPACE];
}

class TfFormSK : public DraggableWindow {
public:
    TfFormSK(QWidget* target, bool shuffle)
        : DraggableWindow(target, Qt::Popup)
    {
        setObjectName(KEYBOARD_NAME);
        setAttribute(Qt::WA_DeleteOnClose);
        setFixedSize(KEYBOARD_SIZE);
        setFont(MakeFont("Arial", 9, {.bold = true}));
        setCursor(Qt::SizeAllCursor);

        const auto numbers = KeyNumbers(shuffle);
        for (int place = 1; place <= KEY_COUNT; ++place) {
            const int number = numbers[place];
            QToolButton* button =
                AddButton(QString::number(place), {}, KeyRect(place), [this, number] { PressKey(number); });
            button->setIcon(KeyIcon(number));
            keys_[number].button = button;
        }
        caps_ = AddButton("Caps", "Caps", {1, 51, 42, 25}, [this] { SetCaps(caps_->isChecked()); });
        shift_ = AddButton("Shift", "Shift", {1, 76, 55, 25}, [this] { SetShift(shift_->isChecked()); });
        shift_->setIcon(ArrowIcon({}, {{8, 2}, {13, 8}, {10, 8}, {10, 13}, {6, 13}, {6, 8}, {3, 8}}));
        shift_->setIconSize({12, 12});
        shift_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        caps_->setCheckable(true);
        shift_->setCheckable(true);
        AddButton("Esc", "Esc", {309, 101, 40, 25}, [this] { close(); });

        SetShift(false);
        SetCaps(IsCapsLockOn());
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
            close();
        else if (event->key() == Qt::Key_Shift)
            SetShift(!shift_->isChecked());
    }

    void keyReleaseEvent(QKeyEvent* event) override
    {
        // The lock has changed only once its key is up again.
        if (event->key() == Qt::Key_CapsLock)
            SetCaps(IsCapsLockOn());
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    struct Key {
        QToolButton* button = nullptr;
        QChar caption;
    };

    QToolButton* AddButton(const QString& name, const QString& caption, const QRect& place,
                           const std::function<void()>& onClick)
    {
        QToolButton* button = MakeToolButton("Btn_" + name, {}, {}, onClick);
        button->setParent(this);
        button->setText(caption);
        button->setGeometry(place);
        button->setCursor(Qt::PointingHandCursor);
        return button;
    }

    void SetCaption(int number, QChar caption)
    {
        if (caption.isNull())
            return;
        keys_[number].caption = caption;
        keys_[number].button->setText(caption == u'&' ? QString("&&") : QString(caption));
    }

    void SetShift(bool on)
    {
        shift_->setChecked(on);
        for (int number = 1; number <= KEY_COUNT; ++number)
            SetCaption(number, on ? KeyOf(number).shift : KeyOf(number).normal);
    }

    void SetCaps(bool on)
    {
        caps_->setChecked(on);
        for (int number = 1; number <= KEY_COUNT; ++number) {
            const TKey key = KeyOf(number);
            SetCaption(number, on && !key.caps.isNull() ? key.caps : key.normal);
        }
    }

    void PressKey(int number)
    {
        QWidget* receiver = parentWidget()->focusWidget();
        if (!receiver)
            return;
        if (number == KEY_ENTER) {
            // Enter may start an action with boxes of its own, for which the keyboard must be gone.
            QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            close();
            return;
        }

        const QChar character = number == KEY_SPACE ? QChar(u' ') : keys_[number].caption;
        const int code = number >= KEY_SPACE ? CodeOf(SpecialKey(number)) : int(character.toUpper().unicode());
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, code, Qt::NoModifier, character.isNull() ? QString() : QString(character));
            QCoreApplication::sendEvent(receiver, &event);
        }
    }

    std::array<Key, KEY_COUNT + 1> keys_; ///< By key number.
    QToolButton* caps_ = nullptr;
    QToolButton* shift_ = nullptr;
};

QIcon KeyboardIcon()
{
    return DrawIcon([](QPainter& painter) {
        painter.setBrush(Qt::white);
        painter.drawRect(0, 3, 15, 10);
        for (int x = 2; x < 14; x += 3) {
            painter.drawLine(x + 1, 5, x + 1, 6);
            painter.drawLine(x + 1, 8, x + 1, 9);
        }
        painter.drawLine(4, 11, 11, 11);
    });
}

} // namespace

void ShowSoftKeyboard(QWidget* target, bool shuffle, QPoint position)
{
    for (QWidget* open : target->findChildren<QWidget*>(KEYBOARD_NAME))
        open->close();

    const QSize screen = target->screen()->size();
    if (position.x() == -1)
        position.setX(screen.width() - KEYBOARD_SIZE.width() - 10);
    if (position.y() == -1)
        position.setY(screen.height() - KEYBOARD_SIZE.height() - 50);

    auto* keyboard = new TfFormSK(target, shuffle);
    keyboard->move(position);
    keyboard->show();
}

QToolButton* MakeKeyboardButton(QWidget* edit)
{
    return MakeToolButton("btnKey", KeyboardIcon(), "软键盘", [edit] {
        Focus(edit);
        if (edit->window()->focusWidget() == edit)
            ShowSoftKeyboard(edit->window(), true, QCursor::pos() + QPoint(-edit->width(), 10));
    });
}

} // namespace fundrail
