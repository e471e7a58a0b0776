#pragma once

#include "fundrail/base/message_box.h"
#include "fundrail/link/unknown_requests.h"
#include "hostapi/window_message.h"

#include <QDialog>

class QHBoxLayout;
class QVBoxLayout;

namespace fundrail {

/// The base of the library's windows. Its caller owns it, usually on the stack, and shows it once with `ShowModal`.
class TfrmNoneForm : public QDialog {
public:
    /// `name` is the window's key in [LabelCaption].
    explicit TfrmNoneForm(const QString& name, const QString& caption = "资金划转", QWidget* parent = nullptr);

    /// Applies the installation's texts, runs `FormShow`, and returns when the window has closed. True when accepted.
    bool ShowModal();

    /// The host can close the window whenever a box is open, so an action asks this before it goes on.
    bool IsClosed() const { return closed_; }

    /// A box over this window, with `MB_ICONINFORMATION` added to the flags. A closed window shows none.
    QMessageBox::StandardButton ShowMsg(const QString& text, int flags = 0, const QString& caption = BOX_CAPTION);

    /// True only for Yes. `style` may add `MB_DEFBUTTON2`, for No on Enter.
    bool Ask(const QString& question, int style = 0);

    /// Asks whether a request goes out again while what became of the same one is unknown. Enter answers No.
    Asker AskBeforeAgain();

    void done(int result) override;

protected:
    /// The window is set up but not yet visible.
    virtual void FormShow() {}
    virtual void FormClose() {}
    virtual void HandleMessage(const WindowMessage&) {}

    QVBoxLayout* PanMore() const { return panMore_; }   ///< The window's contents.
    QHBoxLayout* PanStatu() const { return panStatu_; } ///< The bar below them, for its buttons.

    /// The buttons that Enter and Escape press. Without them these keys do nothing.
    void SetKeyButtons(QAbstractButton* enter, QAbstractButton* escape);

    void keyPressEvent(QKeyEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void FormCreate();
    void LoadTabSetValues();

    QVBoxLayout* panMore_;
    QHBoxLayout* panStatu_;
    QAbstractButton* enterButton_ = nullptr;
    QAbstractButton* escapeButton_ = nullptr;
    bool closed_ = false;
};

} // namespace fundrail
