#include "screens/trading/shell/main_form.h"

#include "controls/theme/theme.h"
#include "core/host/host_link.h"
#include "core/host/module_files.h"
#include "core/messages/module_messages.h"
#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "hostapi/host_codes.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/base/flat_panel.h"
#include "screens/framework/base/skin_handler.h"
#include "screens/framework/dialogs/message_form.h"
#include "screens/framework/market/kline_frame.h"
#include "screens/trading/orders/quick_order_form.h"
#include "screens/trading/shell/screen_classes.h"
#include "screens/trading/shell/shell_frame.h"

#include <QCloseEvent>
#include <QSplitter>

namespace {

constexpr int SPLITTER_WIDTH = 2;
constexpr int MARKET_PANE_HEIGHT = 207;
constexpr int ORDER_PANE_HEIGHT = 314;

void RealignOrderEntry()
{
    TProcMessage::SendCode(OrderEntryWindow, TProcMessage::LAYOUT, NOTIFY_LAYOUT);
}

} // namespace

TfrmVQFormMain::TfrmVQFormMain()
    : Splitter_(MakeControl<QSplitter>("Splitter"))
    , VQFrameMarket_(DesignFrame<TFrameKLine>("VQFrameMarket"))
    , pnlDownOrder_(MakeControl<FlatPanel>("pnlDownOrder"))
{
    setWindowTitle("交易模式");
    setWindowState(Qt::WindowMaximized);
    Q7Container->SetFrameWidth(0);
    Q7Container->SetColor(clBlack);
    Fill(Q7Container, Splitter_);

    Splitter_->setOrientation(Qt::Vertical);
    Splitter_->setHandleWidth(SPLITTER_WIDTH);
    Splitter_->setChildrenCollapsible(false);
    Splitter_->addWidget(VQFrameMarket_);
    Splitter_->addWidget(pnlDownOrder_);
    // The market pane takes whatever the window gains or loses.
    Splitter_->setStretchFactor(0, 1);
    Splitter_->setSizes({MARKET_PANE_HEIGHT, ORDER_PANE_HEIGHT});
    connect(Splitter_, &QSplitter::splitterMoved, this, RealignOrderEntry);
}

TfrmVQFormMain::~TfrmVQFormMain()
{
    // The screens use the module's data to their last moment.
    MainFormWindow = nullptr;
    FreePopDownOrder();
    delete Splitter_;
    listener_.reset();
    FreeModuleData();
}

void TfrmVQFormMain::InitForm()
{
    TfrmTZPFormBase::InitForm();
    StartSession();
    listener_ = std::make_unique<TModuleMesseage>();
    listener_->Subscribe();
    if (const IHostSkin* skin = HostApp->GetSkin())
        LoadUIColors(*skin);
    HostApp->RegisterMessageForm(GetSelfParams().Config.ModuleCaption + "Message", FormClassOf<TfrmTZPMessage>);
    ShellDeleteFiles(GetModulePath() + "Data\\", "jpg");
    RegisterScreenClasses();
}

void TfrmVQFormMain::PrepareForm()
{
    TfrmTZPFormBase::PrepareForm();
    MainFormWindow = this;
    Q7Container->SetColor(Theme().UI_COLOR_PANEL_BACK);
    pnlDownOrder_->SetColor(Theme().UI_COLOR_PANEL_BACK);
    ApplySkinByClassName(Splitter_);

    const HostLayout layout = GetHostState().layout;
    if (layout == HostLayout::NoMarketPane) {
        VQFrameMarket_->hide();
    } else {
        VQFrameMarket_->ShowFrame();
        VQFrameMarket_->ReloadFrame();
    }
    if (layout == HostLayout::NoOrderPane)
        pnlDownOrder_->hide();
    else
        OpenShell();
}

void TfrmVQFormMain::HandleMessage(WindowMessage& message)
{
    if (message.number == WM_MODULE_LAYOUT && message.p2 == NOTIFY_LAYOUT)
        FitSplitter();
    if (message.number != WM_MODULE_COMMAND)
        return;
    switch (message.p2) {
    case NOTIFY_LAYOUT:
        return SwitchOrderPane(message.p1 != 0);
    case HOST_LOGGED_OUT:
        return LoggedOut();
    case HOST_LOGGED_IN:
        return LoggedIn();
    }
}

void TfrmVQFormMain::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void TfrmVQFormMain::OpenShell()
{
    // Kept before its set-up, which may fail half-way.
    shell_ = DesignFrame<TVQFrameOrderBase>("FrameOrderBase");
    shell_->Open(pnlDownOrder_, 0);
}

void TfrmVQFormMain::SwitchOrderPane(bool shown)
{
    // Without a shell the pane would be empty.
    if (!shell_ || GetHostState().layout == HostLayout::NoOrderPane)
        return;
    ShowOrderPane(shown);
    if (shown)
        shell_->FocusWork();
}

void TfrmVQFormMain::ShowOrderPane(bool shown)
{
    if (shown)
        HidePopDownOrder();
    pnlDownOrder_->setVisible(shown);
    VQFrameMarket_->ShowOrderPaneState(shown);
    FitSplitter();
}

void TfrmVQFormMain::LoggedIn()
{
    StartSession();
    VQFrameMarket_->ShowLoginButton(false);
    if (shell_ && !pnlDownOrder_->isHidden())
        return;
    VQFrameMarket_->ShowOrderSwitch(true);
    ShowOrderPane(true);
    if (!shell_)
        OpenShell();
    RealignOrderEntry();
}

void TfrmVQFormMain::LoggedOut()
{
    FreePopDownOrder();
    pnlDownOrder_->hide();
    VQFrameMarket_->ShowOrderSwitch(false);
    FreeAndClear(shell_);
    VQFrameMarket_->ShowLoginButton(true);
}

void TfrmVQFormMain::FitSplitter()
{
    Splitter_->refresh();
}
