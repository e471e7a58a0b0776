#pragma once

#include "core/messages/module_message_listener.h"
#include "screens/framework/base/form_container_base.h"

#include <QPointer>

class FlatPanel;
class QSplitter;
class TFrameKLine;
class TVQFrameOrderBase;

/// The module's main window: the market pane over the order pane. The module's data lives as long as it does, and
/// only the host destroys it.
class TfrmVQFormMain : public TfrmTZPFormBase {
    Q_OBJECT

public:
    TfrmVQFormMain();
    ~TfrmVQFormMain() override;

protected:
    void InitForm() override;
    void PrepareForm() override;
    void HandleMessage(WindowMessage& message) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OpenShell();
    void SwitchOrderPane(bool shown);
    void ShowOrderPane(bool shown);
    void LoggedIn();
    void LoggedOut();
    void FitSplitter();

    QSplitter* const Splitter_;
    TFrameKLine* const VQFrameMarket_;
    FlatPanel* const pnlDownOrder_;
    QPointer<TVQFrameOrderBase> shell_; ///< None while nobody is logged in.
    std::unique_ptr<TModuleMesseage> listener_;
};
