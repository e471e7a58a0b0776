#include "screens/framework/base/form_base.h"

#include "controls/input/dialog_keys.h"
#include "controls/input/handlers.h"
#include "core/host/module_files.h"
#include "core/params/words.h"
#include "core/widgets/captions.h"
#include "platform/font.h"

#include <QApplication>
#include <QCloseEvent>

TfrmBase::TfrmBase()
{
    setFont(MakeFont());
    setWindowTitle("Base-Form");
}

int TfrmBase::ShowModal()
{
    SetModalResult(mrNone);
    const int result = exec();
    return result == mrNone ? mrCancel : result;
}

void TfrmBase::SetUp(QWidget* parent)
{
    if (parent)
        AttachTo(parent);
    InitForm();
}

void TfrmBase::SetBorderStyle(BorderStyle style)
{
    borderStyle_ = style;
    setWindowFlag(Qt::FramelessWindowHint, style == BorderStyle::None);
}

void TfrmBase::setVisible(bool visible)
{
    // Before the window is sized and placed, since the preparation may change its contents.
    if (visible)
        PrepareOnce();
    QDialog::setVisible(visible);
}

void TfrmBase::reject()
{
    done(mrCancel);
}

void TfrmBase::PrepareForm()
{
    TranslateTexts();
    setWindowTitle(ReplaceWords(windowTitle()));
}

void TfrmBase::FormKeyDown(KeyStroke& key)
{
    const bool isDialog = borderStyle_ == BorderStyle::Dialog;
    if (isDialog && key.key == Qt::Key_Escape)
        close();
    else if (!isDialog && key.key == Qt::Key_F4 && key.modifiers.testFlag(Qt::AltModifier))
        key.Swallow();
}

void TfrmBase::TranslateTexts()
{
    LoadLanguageTexts();
    TranslateCaptions(this, ReplaceWords);
}

void TfrmBase::LoadLanguageTexts()
{
    LoadFormCaptions(this, GetModulePath() + "Lang\\Form.ini");
}

void TfrmBase::AttachTo(QWidget* parent)
{
    setParent(parent, windowFlags());
}

bool TfrmBase::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        RunHandler([this] { FormActivated(); });
    else if (event->type() == QEvent::WindowDeactivate)
        RunHandler([this] { FormDeactivated(); });
    return handled;
}

void TfrmBase::customEvent(QEvent* event)
{
    if (WindowMessage* message = MessageEvent::From(event))
        RunHandler([&] { HandleMessage(*message); });
}

void TfrmBase::showEvent(QShowEvent* event)
{
    PrepareOnce();
    if (!keys_) {
        keys_ = DialogKeys::Of(window());
        keys_->onKeyDown.Add(this, [this](KeyStroke& key) {
            if (isWindow() || isAncestorOf(QApplication::focusWidget()))
                FormKeyDown(key);
        });
    }
    QDialog::showEvent(event);
}

void TfrmBase::closeEvent(QCloseEvent* event)
{
    // A window manager keeps Alt+F4 to itself and only asks the window to close.
    const bool byAltF4 = event->spontaneous() && QApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    if (byAltF4 && borderStyle_ != BorderStyle::Dialog)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TfrmBase::focusInEvent(QFocusEvent*)
{
    RunHandler([this] { FormActivated(); });
    if (hasFocus() && nextInFocusChain() != this)
        focusNextChild();
}

void TfrmBase::keyPressEvent(QKeyEvent* event)
{
    // Enter and Esc are for the form's buttons to answer, not for QDialog.
    event->ignore();
}

void TfrmBase::PrepareOnce()
{
    if (!std::exchange(prepared_, true))
        RunHandler([this] { PrepareForm(); });
}
