#pragma once

#include "tests/screens/support/screen_driver.h"
#include "tests/support/sandbox_test.h"

/// The whole client as a trader has it: the built library, loaded into the host's window and joined to the exchange
/// over TCP. The library has classes and data of its own, so a test sees only Qt's classes and the controls' names.
class ClientTest : public SandboxTest {
public:
    /// Writes a key of the user's "Config.ini", for the next `Start`.
    void Configure(const QString& section, const QString& key, const QString& value);

    /// Opens the host's window and logs a demonstration trader in.
    void Start(std::size_t trader = 0);

    QWidget* MainForm() const { return window->MainForm(); }

    /// Clicks the function tree's node, and gives the screen that is then shown.
    QWidget* SelectNode(int nodeId);

    /// The ids of the function tree's nodes, from top to bottom.
    QList<int> NodeIds() const;
    int CurrentNode() const;

    /// The screen in the order pane, which must exist.
    QWidget* Screen() const;

    /// Whether a control of that name in the main window can be seen.
    bool Shows(const QString& name) const;

    /// The shown window of that class, or none.
    static QWidget* FindWindow(const char* className);

    /// A key as the window system delivers it, to the active window's focused control and to the host.
    static void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// Gives the idle lock's timer that many ticks, for as long as it runs.
    void PassLockSeconds(int seconds) const;
    void EnterLockPassword(const QString& password) const;

    /// Runs what is pending: layouts, posted messages, and the deletion of replaced screens.
    static void Settle();

    QStringList Failures() const { return Reports(ReportKind::Failure); }
};
