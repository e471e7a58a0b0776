#pragma once

#include "tests/support/sandbox_test.h"

#include <QMessageBox>
#include <QTimer>

/// The funds password of nearly all of the simulated bank's customers.
inline constexpr char FUNDS_PASSWORD[] = "888888";

/// A sandbox in which Fundrail's own boxes are answered and its modal windows can be driven.
class BankTest : public SandboxTest {
public:
    using Steps = std::function<void(QWidget* window)>;

    BankTest();
    ~BankTest() override;

    bank::SimulatedBank& Bank() { return sandbox->Bank(); }
    QString BankFile(const QString& name) const { return Files().LibraryFolder("Fundrail") + name; }
    void SetBankIni(const QString& section, const QString& key, const QString& value);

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

/// Without a window manager a window does not get the focus back from a box or a pop-up.
void Reactivate(QWidget* window);

// Real input for the control of that name, which must be visible and enabled.
void Click(QWidget* window, const QString& name);
void Type(QWidget* window, const QString& name, const QString& text); ///< In place of what it holds.
void DoubleClickRow(QWidget* window, const QString& grid, int row);

QString TextOf(QWidget* window, const QString& name);
bool IsShown(QWidget* window, const QString& name);
int RowCount(QWidget* window, const QString& grid);

/// Clicks the funds window's tab.
void OpenPage(QWidget* window, const QString& caption);
