#include "fundrail/base/none_form.h"

#include "controls/calendar/calendar.h"
#include "controls/edits/combo_box.h"
#include "controls/edits/date_edit.h"
#include "fundrail/base/captions.h"
#include "fundrail/base/form_list.h"
#include "fundrail/base/red_tab_set.h"
#include "fundrail/link/bank_ini.h"
#include "fundrail/link/bank_messages.h"

#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>

namespace fundrail {

namespace {

template <typename Control>
void UseBankVariant(QWidget* form)
{
    for (Control* control : form->findChildren<Control*>())
        control->SetVariant(ControlVariant::Bank);
}

} // namespace

TfrmNoneForm::TfrmNoneForm(const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent)
    , panMore_(new QVBoxLayout)
    , panStatu_(new QHBoxLayout)
{
    setObjectName(name);
    setWindowTitle(caption);
    RegisterForm(this);

    auto* border = new QFrame;
    border->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    panMore_->setContentsMargins(10, 10, 10, 10);
    panMore_->setSpacing(8);
    panStatu_->setContentsMargins(10, 6, 10, 6);
    panStatu_->setSpacing(8);

    auto* panBack = new QVBoxLayout(this);
    panBack->setContentsMargins({});
    panBack->setSpacing(0);
    panBack->addLayout(panMore_, 1);
    panBack->addWidget(border);
    panBack->addLayout(panStatu_);
}

bool TfrmNoneForm::ShowModal()
{
    FormCreate();
    MakeModal(this);
    HandleEvent(this, [this] { FormShow(); });
    return !closed_ && exec() == Accepted;
}

QMessageBox::StandardButton TfrmNoneForm::ShowMsg(const QString& text, int flags, const QString& caption)
{
    return closed_ ? QMessageBox::NoButton : ShowMsgBox(this, text, caption, flags + MB_ICONINFORMATION);
}

bool TfrmNoneForm::Ask(const QString& question, int style)
{
    return ShowMsg(question, MB_YESNO + MB_ICONQUESTION + style) == QMessageBox::Yes && !closed_;
}

Asker TfrmNoneForm::AskBeforeAgain()
{
    // A trader who presses Enter through the boxes has not chosen to send the same again.
    return [this](const QString& question) { return Ask(question, MB_DEFBUTTON2); };
}

void TfrmNoneForm::done(int result)
{
    if (std::exchange(closed_, true))
        return;
    HandleEvent(this, [this] { FormClose(); });
    QDialog::done(result);
}

void TfrmNoneForm::SetKeyButtons(QAbstractButton* enter, QAbstractButton* escape)
{
    enterButton_ = enter;
    escapeButton_ = escape;
}

void TfrmNoneForm::keyPressEvent(QKeyEvent* event)
{
    QAbstractButton* button = nullptr;
    if (event->key() == Qt::Key_Escape) {
        button = escapeButton_;
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        button = focused ? focused : enterButton_;
    }
    // A key that is held down must not carry on into the next question.
    if (button && !event->isAutoRepeat())
        button->click();
}

void TfrmNoneForm::customEvent(QEvent* event)
{
    const WindowMessage* message = MessageEvent::From(event);
    if (!message)
        return;
    // Neither a failure nor news: the trader must look before doing it again, whichever window sent the request.
    if (message->number == WM_BANK_NOTICE && message->p1 == OUTCOME_UNKNOWN)
        ShowMsg(message->text, MB_ICONEXCLAMATION);
    else
        HandleEvent(this, [&] { HandleMessage(*message); });
}

void TfrmNoneForm::FormCreate()
{
    setWindowTitle(BankIni().ReadString("LabelCaption", objectName(), windowTitle()));
    LoadTabSetValues();
    ApplyWordReplace(this);
    UseBankVariant<TQ7CustomComboBox>(this);
    UseBankVariant<TQ7DateEdit>(this);
    UseBankVariant<TQ7Calendar>(this);
}

void TfrmNoneForm::LoadTabSetValues()
{
    for (TRedTabSet* tabSet : findChildren<TRedTabSet*>())
        tabSet->SetTabs(ReadSectionValues(tabSet->objectName()));
}

} // namespace fundrail
