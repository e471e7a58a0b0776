#include "fundrail/base/widgets.h"

#include "fundrail/base/message_box.h"
#include "platform/code_page.h"
#include "platform/text.h"

#include <QKeyEvent>
#include <QPainter>
#include <QValidator>

namespace fundrail {

namespace {

constexpr int ICON_SIZE = 16;

class ByteLimit : public QValidator {
public:
    ByteLimit(int maxBytes, QObject* parent)
        : QValidator(parent)
        , maxBytes_(maxBytes)
    {
    }

    State validate(QString& text, int&) const override { return ByteLength(text) <= maxBytes_ ? Acceptable : Invalid; }

private:
    int maxBytes_;
};

class EnterKeyFilter : public QObject {
public:
    EnterKeyFilter(QWidget* edit, std::function<void()> handler)
        : QObject(edit)
        , handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* edit, QEvent* event) override
    {
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (!key || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
            return false;
        if (!key->isAutoRepeat())
            HandleEvent(static_cast<QWidget*>(edit), handler_);
        return true;
    }

private:
    std::function<void()> handler_;
};

void OnClick(QAbstractButton* button, const std::function<void()>& handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button, [button, handler] { HandleEvent(button, handler); });
}

} // namespace

QLabel* MakeLabel(const QString& name, const QString& caption, const QColor& color)
{
    auto* label = Named<QLabel>(name, caption);
    label->setTextFormat(Qt::PlainText);
    if (color.isValid()) {
        QPalette palette;
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
    return label;
}

QPushButton* MakeButton(const QString& name, const QString& caption, const std::function<void()>& onClick)
{
    auto* button = Named<QPushButton>(name, caption);
    button->setAutoDefault(false);
    button->setMinimumSize(BUTTON_SIZE);
    OnClick(button, onClick);
    return button;
}

QToolButton* MakeToolButton(const QString& name, const QIcon& icon, const QString& hint,
                            const std::function<void()>& onClick)
{
    auto* button = Named<QToolButton>(name);
    button->setIcon(icon);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    OnClick(button, onClick);
    return button;
}

QLineEdit* MakeEdit(const QString& name, int maxBytes)
{
    auto* edit = Named<QLineEdit>(name);
    edit->setMaxLength(maxBytes);
    edit->setValidator(new ByteLimit(maxBytes, edit));
    return edit;
}

void OnEnterKey(QWidget* edit, const std::function<void()>& handler)
{
    edit->installEventFilter(new EnterKeyFilter(edit, handler));
}

void Focus(QWidget* control)
{
    if (control->isEnabled() && control->isVisibleTo(control->window()))
        control->setFocus();
}

QString TrimmedText(const QLineEdit* edit)
{
    return Trim(edit->text());
}

QIcon DrawIcon(const std::function<void(QPainter&)>& draw)
{
    QPixmap picture(ICON_SIZE, ICON_SIZE);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(0x30, 0x38, 0x48));
    draw(painter);
    painter.end();
    return picture;
}

void ChoiceBox::SetItems(const QStringList& items)
{
    clear();
    addItems(items);
    setCurrentIndex(-1);
}

void ChoiceBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

} // namespace fundrail
