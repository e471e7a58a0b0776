#include "sandbox/host/host_window.h"

#include "platform/application.h"
#include "platform/box_placement.h"
#include "platform/error.h"
#include "platform/font.h"
#include "platform/format.h"
#include "sandbox/host/dialogs.h"
#include "sandbox/host/notice_board.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

constexpr int STATUS_MESSAGE_MS = 8000;

constexpr char LAYOUT_QUESTION[] = "更换布局将退出当前交易员的登录,并关闭全部交易窗口。确定要更换吗?";

constexpr std::pair<HostLayout, const char*> LAYOUTS[] = {
    {HostLayout::BothPanes, "行情与下单"}, {HostLayout::NoMarketPane, "仅下单"}, {HostLayout::NoOrderPane, "仅行情"}};

QAction* AddAction(QMenu* menu, const QString& name, const QString& text, std::function<void()> onTriggered = {})
{
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    if (onTriggered)
        QObject::connect(action, &QAction::triggered, menu, std::move(onTriggered));
    return action;
}

} // namespace

HostWindow::HostWindow(HostApplication& host)
    : host_(host)
    , input_(host)
    , notices_(new NoticeBoard(this))
{
    setWindowTitle("Quillon 演示交易客户端");
    setFont(MakeFont("微软雅黑"));
    resize(1366, 768);

    setCentralWidget(new QWidget(this));
    welcome_ = new QLabel("请从“系统”菜单登录。");
    welcome_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(centralWidget());
    layout->setContentsMargins({});
    layout->addWidget(welcome_);

    BuildMenus();
    BuildStatusBar();
    FollowHost();
    LoadLibraries();
    host_.ConnectMarket();
    OpenMainForm();
    UpdateState();
}

HostWindow::~HostWindow()
{
    host_.disconnect(this);
    CloseModuleWindows();
    bank_.reset();
    trade_.reset();
}

void HostWindow::SetLayoutFlag(HostLayout layout)
{
    if (layout == host_.State().layout)
        return;
    // The module's windows are made anew for another layout, and a trader's session ends with them.
    if (!host_.IsLoggedOff() && host_.Ask(LAYOUT_QUESTION) != IHostApplication::ANSWER_YES) {
        layoutActions_->actions().at(static_cast<int>(host_.State().layout))->setChecked(true);
        return;
    }
    CloseModuleWindows();
    host_.Trade().Close();
    host_.SetHostValue("Trade.TraderID", {});
    host_.State().layout = layout;
    OpenMainForm();
    UpdateState();
    if (!mainForm_)
        ShowLogin();

    IniFile config(host_.Files().ConfigFile());
    config.WriteInteger("Host", "Layout", static_cast<int>(layout));
    if (QString reason; !config.Save(&reason))
        ShowReport(ReportKind::Failure, "设置保存失败:" + reason);
}

void HostWindow::ShowLogin()
{
    if (!host_.IsLoggedOff() && host_.Trade().IsConnected())
        return;
    auto* dialog = new LoginDialog(host_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    login_ = dialog;
    loginPlacedAt_ = dialog->pos();
}

void HostWindow::PlaceLogin()
{
    // At the start the dialog opens while the window manager is still giving this window its size and its place, and
    // would stay centred over where it stood before. It follows until the trader moves it.
    if (!login_ || !login_->isVisible() || login_->pos() != loginPlacedAt_)
        return;
    login_->move(PlaceOver(login_->frameGeometry().size(), this));
    loginPlacedAt_ = login_->pos();
}

void HostWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    PlaceLogin();
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit Closed();
}

void HostWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    notices_->Place();
    PlaceLogin();
    if (mainForm_)
        host_.Module()->NotifyLayoutChanged();
}

void HostWindow::BuildMenus()
{
    QMenu* system = menuBar()->addMenu("系统(&S)");
    loginAction_ = AddAction(system, "login", "登录…", [this] { ShowLogin(); });
    messagesAction_ = AddAction(system, "messages", "系统消息…", [this] { OpenMessageForm(); });
    system->addSeparator();
    AddAction(system, "quit", "退出", [this] { close(); });

    const auto trader = [this] { return host_.GetHostValue("Trade.TraderID"); };
    bankMenu_ = menuBar()->addMenu("银行转账(&B)");
    AddAction(bankMenu_, "openBank", "出入金…", [=, this] { bank_->Open(this, host_.Ports().bank, trader()); });
    AddAction(bankMenu_, "openBankEx", "出入金(选择服务器)…", [=, this] { bank_->Open(this, trader()); });
    AddAction(bankMenu_, "closeBank", "关闭全部转账窗口", [this] { bank_->CloseWindows(); });
    bankMenu_->addSeparator();
    approveAction_ = AddAction(bankMenu_, "approveFunds", "批准资金操作");
    approveAction_->setCheckable(true);
    approveAction_->setChecked(true);

    QMenu* layouts = menuBar()->addMenu("布局(&L)");
    layoutActions_ = new QActionGroup(layouts);
    for (const auto& [layout, text] : LAYOUTS) {
        const QString name = Format("layout%d", static_cast<int>(layout));
        // Captured by a copy of its own, since clazy's older clang cannot capture a structured binding.
        QAction* action = layoutActions_->addAction(
            AddAction(layouts, name, text, [this, layout = layout] { SetLayoutFlag(layout); }));
        action->setCheckable(true);
        action->setChecked(layout == host_.State().layout);
    }
}

void HostWindow::BuildStatusBar()
{
    for (QLabel** label : {&sectionLabel_, &marketLabel_, &traderLabel_}) {
        *label = new QLabel(this);
        (*label)->setTextFormat(Qt::PlainText);
        (*label)->setContentsMargins(6, 0, 6, 0);
        statusBar()->addPermanentWidget(*label);
    }
    // Its text is long, and must not keep the window from shrinking.
    sectionLabel_->setMinimumWidth(1);
}

void HostWindow::FollowHost()
{
    connect(&host_, &HostApplication::Reported, this, &HostWindow::ShowReport);
    connect(&host_, &HostApplication::LoginRequested, this, &HostWindow::ShowLogin);
    connect(&host_, &HostApplication::FullScreenRequested, this, &HostWindow::SetFullScreen);
    connect(&host_, &HostApplication::LoggedIn, this, [this] {
        OpenMainForm();
        UpdateState();
    });
    connect(&host_, &HostApplication::LoggedOut, this, [this] {
        if (bank_)
            bank_->CloseWindows();
        delete messageForm_;
        UpdateState();
    });
    connect(&host_.Trade(), &TcpService::ConnectionLost, this, [this] {
        ShowReport(ReportKind::Failure, "与交易服务器的连接已断开,请重新登录。");
        UpdateState();
    });
    connect(&host_.Market(), &TcpService::ConnectionLost, this,
            [this] { ShowReport(ReportKind::Failure, "与行情服务器的连接已断开,正在重新连接。"); });
}

void HostWindow::LoadLibraries()
{
    const Installation& files = host_.Files();
    const auto report = [this](const QString& text) { host_.ShowError(text); };
    const auto approve = [this] { return approveAction_->isChecked(); };
    Guarded([&] { trade_ = std::make_unique<TradeLibrary>(files.LibraryFile("Quillon"), host_); }, report);
    Guarded([&] { bank_ = std::make_unique<BankLibrary>(files.LibraryFile("Fundrail"), approve); }, report);
}

void HostWindow::OpenMainForm()
{
    ITradeModule* module = host_.Module();
    const FormClass formClass = module ? module->GetMainFormClass() : nullptr;
    const bool needsLogin = host_.State().layout != HostLayout::NoOrderPane;
    if (mainForm_ || !formClass || (needsLogin && host_.IsLoggedOff()))
        return;

    mainForm_ = formClass(centralWidget());
    if (!mainForm_)
        return;
    host_.State().activeCaption = module->GetModuleCaption();
    welcome_->hide();
    mainForm_->setWindowFlags(Qt::Widget);
    centralWidget()->layout()->addWidget(mainForm_);
    mainForm_->show();
}

void HostWindow::CloseModuleWindows()
{
    if (bank_)
        bank_->CloseWindows();
    delete messageForm_;
    // Screens that were replaced go before the data that they used.
    RunDeferredDeletions();
    delete mainForm_;
    RunDeferredDeletions();
    welcome_->show();
}

void HostWindow::OpenMessageForm()
{
    if (!messageForm_)
        messageForm_ = host_.MessageFormClass()(this);
    if (!messageForm_)
        return;
    messageForm_->setAttribute(Qt::WA_DeleteOnClose);
    messageForm_->show();
    messageForm_->raise();
}

void HostWindow::ShowReport(ReportKind kind, const QString& text)
{
    switch (kind) {
    case ReportKind::Failure:
    case ReportKind::GridError:
        return notices_->Add(text, true);
    case ReportKind::Tip:
        return notices_->Add(text, false);
    case ReportKind::Command:
        return notices_->Add("模块请求执行命令:" + text, false);
    case ReportKind::Announcement:
        return notices_->Add("模块发来消息:" + text, false);
    case ReportKind::Notice:
    case ReportKind::Progress:
    case ReportKind::ProgressClosed:
    case ReportKind::RowProgress:
        statusBar()->showMessage(text.simplified(), kind == ReportKind::Progress ? 0 : STATUS_MESSAGE_MS);
        return statusBar()->repaint();
    }
}

void HostWindow::SetFullScreen(bool fullScreen)
{
    menuBar()->setVisible(!fullScreen);
    statusBar()->setVisible(!fullScreen);
    setWindowState(windowState().setFlag(Qt::WindowFullScreen, fullScreen));
}

void HostWindow::UpdateState()
{
    const bool loggedIn = !host_.IsLoggedOff();
    const bool connected = loggedIn && host_.Trade().IsConnected();
    loginAction_->setEnabled(!connected);
    messagesAction_->setEnabled(mainForm_ && host_.MessageFormClass());
    bankMenu_->setEnabled(bank_ && loggedIn);

    const QString trader = "交易员 " + host_.GetHostValue("Trade.TraderID");
    traderLabel_->setText(connected ? trader : loggedIn ? trader + "(已断开)" : "未登录");
    // The module answers from the session that its main window starts.
    const bool canAsk = mainForm_ && connected;
    marketLabel_->setText(canAsk ? host_.Module()->GetMarketStatusText() : QString());
    sectionLabel_->setText(canAsk ? host_.Module()->GetTradeSectionText() : QString());
}
