#pragma once

#include <functional>

class QWidget;

enum TModalResult : int { mrNone, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo };

/// The base of a form that its buttons can end.
class ModalForm {
public:
    int GetModalResult() const { return result_; }

    /// A result other than `mrNone` ends the form: at once, or inside a button's click when the handler has returned.
    /// So a handler keeps its form open by setting `mrNone`.
    void SetModalResult(int result);

protected:
    virtual ~ModalForm() = default;

    /// Closes the form, as by `QDialog::done`.
    virtual void EndModal(int result) = 0;

private:
    friend void ClickWithModalResult(QWidget* button, int result, const std::function<void()>& handler);

    int result_ = mrNone;
    int clicks_ = 0;
};

/// A button's click: its form is given `result`, even `mrNone`, and then the handler runs. If that fails, the form
/// stays open.
void ClickWithModalResult(QWidget* button, int result, const std::function<void()>& handler);
