#pragma once

#include "tests/support/bank_windows.h"
#include "tests/support/sandbox_test.h"

/// A sandbox in which Fundrail's own boxes are answered and its modal windows can be driven.
class BankTest : public SandboxTest, public BankWindows {
public:
    bank::SimulatedBank& Bank() { return sandbox->Bank(); }
    QString BankFile(const QString& name) const { return Files().LibraryFolder("Fundrail") + name; }
    void SetBankIni(const QString& section, const QString& key, const QString& value);
};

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
