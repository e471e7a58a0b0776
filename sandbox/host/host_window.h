#pragma once

#include "sandbox/host/host_application.h"
#include "sandbox/host/input_relay.h"
#include "sandbox/host/libraries.h"

#include <QMainWindow>

class NoticeBoard;
class QActionGroup;
class QLabel;

/// The host's window: it loads both libraries, shows the module's main window between a menu and a status bar, and
/// unloads them when it is destroyed. A library that cannot be loaded is reported and done without.
class HostWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit HostWindow(HostApplication& host);
    ~HostWindow() override;

    /// The module's main window, or none.
    QWidget* MainForm() const { return mainForm_; }
    BankLibrary* Bank() const { return bank_.get(); }

    /// The module reads the flag at set-up, so its main window is made anew. A new window is not locked, so this
    /// logs the trader out.
    void SetLayoutFlag(HostLayout layout);

    void ShowLogin();

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void BuildMenus();
    void BuildStatusBar();
    void FollowHost();
    void LoadLibraries();
    void OpenMainForm();
    void CloseModuleWindows();
    void OpenMessageForm();
    void ShowReport(ReportKind kind, const QString& text);
    void SetFullScreen(bool fullScreen);
    void UpdateState();
    void PlaceLogin();

    HostApplication& host_;
    InputRelay input_;
    std::unique_ptr<TradeLibrary> trade_;
    std::unique_ptr<BankLibrary> bank_;
    QPointer<QWidget> mainForm_;
    QPointer<QWidget> messageForm_;
    /// The open login dialog, and where it was last put over this window.
    QPointer<QWidget> login_;
    QPoint loginPlacedAt_;

    NoticeBoard* notices_;
    QLabel* welcome_ = nullptr;
    QLabel* sectionLabel_ = nullptr;
    QLabel* marketLabel_ = nullptr;
    QLabel* traderLabel_ = nullptr;
    QAction* loginAction_ = nullptr;
    QAction* messagesAction_ = nullptr;
    QAction* approveAction_ = nullptr;
    QActionGroup* layoutActions_ = nullptr; ///< In the order of the layouts' numbers.
    QMenu* bankMenu_ = nullptr;
};
