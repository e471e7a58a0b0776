#include "fundrail/base/message_box.h"

#include "fundrail/base/form_list.h"
#include "platform/box_placement.h"
#include "platform/error.h"
#include "platform/text.h"

#include <QPushButton>

namespace fundrail {

namespace {

using Button = std::pair<QMessageBox::StandardButton, const char*>;

std::vector<Button> ButtonsOf(int style)
{
    constexpr Button ok{QMessageBox::Ok, "确定"};
    constexpr Button cancel{QMessageBox::Cancel, "取消"};
    constexpr Button retry{QMessageBox::Retry, "重试(&R)"};
    constexpr Button yes{QMessageBox::Yes, "是(&Y)"};
    constexpr Button no{QMessageBox::No, "否(&N)"};
    switch (style & 0x0F) {
    case 1:
        return {ok, cancel};
    case 2:
        return {{QMessageBox::Abort, "中止(&A)"}, retry, {QMessageBox::Ignore, "忽略(&I)"}};
    case 3:
        return {yes, no, cancel};
    case MB_YESNO:
        return {yes, no};
    case 5:
        return {retry, cancel};
    default:
        return {ok};
    }
}

QMessageBox::Icon IconOf(int style)
{
    // A form adds the information icon to whatever its caller asks for; the caller's is the one meant.
    switch (style & MB_ICONEXCLAMATION) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    default:
        return style & MB_ICONINFORMATION ? QMessageBox::Information : QMessageBox::NoIcon;
    }
}

} // namespace

QMessageBox::StandardButton ShowMsgBox(QWidget* parent, const QString& text, const QString& caption, int style)
{
    OwnedMessageBox box(IconOf(style), caption, SplitLines(text).join(u'\n'), parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, style & MB_TOPMOST);

    const std::vector<Button> buttons = ButtonsOf(style);
    for (const auto& [button, buttonText] : buttons) {
        QPushButton* added = box.addButton(button);
        added->setText(buttonText);
        added->setIcon({});
    }
    box.setDefaultButton(buttons.at(style & MB_DEFBUTTON2 && buttons.size() > 1 ? 1 : 0).first);
    box.setEscapeButton(buttons.back().first);

    RegisterForm(&box);
    MakeModal(&box);
    box.exec();
    return box.clickedButton() ? box.standardButton(box.clickedButton()) : buttons.back().first;
}

void HandleEvent(QWidget* control, const std::function<void()>& handler)
{
    Guarded(handler, [control](const QString& text) { ShowMsgBox(control->window(), text, BOX_CAPTION, MB_ICONHAND); });
}

} // namespace fundrail
