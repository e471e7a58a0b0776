#pragma once

#include "tests/support/testing.h"

#include <QMessageBox>
#include <QTimer>

/// The funds password of nearly all of the simulated bank's customers.
inline constexpr char FUNDS_PASSWORD[] = "888888";

/// For a fixture: answers Fundrail's own boxes and drives its modal windows.
class BankWindows {
public:
    using Steps = std::function<void(QWidget* window)>;

    BankWindows();
    ~BankWindows();

    /// Runs the steps once a window of that name is shown, and closes it afterwards. The test fails if none is.
    void WhenShown(const QString& name, const Steps& steps);

    /// The texts of the boxes since the last call.
    QStringList TakeBoxes() { return std::exchange(bankBoxes, {}); }

    /// Called while a box is open; false presses its last button instead of its first.
    std::function<bool(QMessageBox& box)> onBankBox;
    QStringList bankBoxes;

private:
    void AnswerBox();

    QTimer boxTimer_;
    QStringList awaited_;
};

/// The visible window of that name, or null.
QWidget* FindWindow(const QString& name);
