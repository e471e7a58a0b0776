#pragma once

#include "controls/input/key_stroke.h"
#include "controls/input/modal_form.h"
#include "hostapi/window_message.h"
#include "screens/framework/base/builders.h"

#include <QDialog>

class DialogKeys;

enum class BorderStyle { None, Sizeable, Dialog };

/// A window of the module. Make one with `CreateForm`.
///
/// Its constructor makes the controls, `InitForm` binds them, and `PrepareForm` runs when it is first shown.
class TfrmBase : public QDialog, public ModalForm {
    Q_OBJECT

public:
    /// Compare the result with `mrOk`: a cancelled form gives `mrCancel`, which is not 0.
    int ShowModal();

    /// Takes `parent`, if there is one, as the window to stay above, and runs `InitForm`.
    void SetUp(QWidget* parent = nullptr);
    void RepeatPrepare() { PrepareForm(); }

    BorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(BorderStyle style);

    void setVisible(bool visible) override;
    void reject() override;

protected:
    TfrmBase();

    // An override of either calls the inherited one first.
    virtual void InitForm() {}
    virtual void PrepareForm();

    virtual void FormActivated() {}
    virtual void FormDeactivated() {}

    /// Sees every key before the focused control does.
    virtual void FormKeyDown(KeyStroke& key);

    virtual void TranslateTexts();
    virtual void LoadLanguageTexts();
    virtual void HandleMessage(WindowMessage&) {}
    virtual void AttachTo(QWidget* parent);

    void EndModal(int result) override { done(result); }

    bool event(QEvent* event) override;
    void customEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PrepareOnce();

    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    bool prepared_ = false;
    std::shared_ptr<DialogKeys> keys_;
};

/// A form that is set up but not yet shown. The arguments go to its constructor.
template <std::derived_from<TfrmBase> Form, typename... Arguments>
std::unique_ptr<Form> CreateForm(Arguments&&... arguments)
{
    auto form = std::make_unique<Form>(std::forward<Arguments>(arguments)...);
    form->SetUp();
    return form;
}

/// The `FormClass` with which the host makes that form.
template <std::derived_from<TfrmBase> Form>
QWidget* FormClassOf(QWidget* parent)
{
    auto form = std::make_unique<Form>();
    form->SetUp(parent);
    return form.release();
}
