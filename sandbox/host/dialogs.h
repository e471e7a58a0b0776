#pragma once

#include "sandbox/host/host_application.h"

#include <QDialog>

class QLabel;
class QLineEdit;

/// A modal box with plain text and Chinese buttons, over the window that asked for it. True is "yes"; Escape and the
/// close box answer a question No, and Enter gives `answer`.
bool ShowMessageBox(BoxKind kind, const QString& text, DefaultAnswer answer = DefaultAnswer::Yes);

/// Logs a trader in; it is accepted once the exchange has accepted them.
class LoginDialog : public QDialog {
public:
    LoginDialog(HostApplication& host, QWidget* parent);

    void accept() override;

private:
    HostApplication& host_;
    QLineEdit* trader_;
    QLineEdit* password_;
    QLabel* error_;
};
