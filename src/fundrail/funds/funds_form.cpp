/*
 * Assembles the funds window from a tab control of operation pages, a stack of record grids
 * beneath it, and a status bar. The constructor builds everything; FormShow then applies captions
 * and the account's switches before the first query. The pages share one session, which holds the
 * login data and the chosen account, and window messages bring back log lines, notices and account
 * choices. Tab indexes, the `Page` enum and `pages_` have to stay in step, with the log as the
 * last tab and without an entry in `pages_`.
 */
#include "fundrail/funds/funds_form.h"

#include "fundrail/base/captions.h"
#include "fundrail/base/red_tab_set.h"
#include "fundrail/base/web_pages.h"
#include "fundrail/funds/application_page.h"
#include "fundrail/funds/balance_pages.h"
#include "fundrail/funds/exchange_page.h"
#include "fundrail/funds/history_page.h"
#include "fundrail/funds/icons.h"
#include "fundrail/funds/log_page.h"
#include "fundrail/funds/password_page.h"
#include "fundrail/funds/print_records_page.h"
#include "fundrail/funds/transfer_page.h"
#include "fundrail/link/bank_ini.h"
#include "platform/text.h"

#include <QBoxLayout>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

namespace fundrail {

namespace {

constexpr QSize MINIMUM_SIZE(782, 511);
// The configured captions cover the tabs from TRANSFER to MARKET_FUNDS.
constexpr int NAMED_PAGES = 7;
constexpr int MAX_PASSWORD_LENGTH = 8;

// `toEnd` affects only the icon; `action` decides how far the grid scrolls.
struct ScrollButton {
    const char* hint;
    Qt::ArrowType direction;
    bool toEnd;
    QAbstractSlider::SliderAction action;
};

constexpr ScrollButton SCROLL_BUTTONS[]{{"最左", Qt::LeftArrow, true, QAbstractSlider::SliderToMinimum},
                                        {"左移一列", Qt::LeftArrow, false, QAbstractSlider::SliderSingleStepSub},
                                        {"右移一列", Qt::RightArrow, false, QAbstractSlider::SliderSingleStepAdd},
                                        {"最右", Qt::RightArrow, true, QAbstractSlider::SliderToMaximum}};

} // namespace

TfrmFundrail::TfrmFundrail(const QString& user, const QString& fundsPassword, const DataSet& loginBankData)
    : TfrmNoneForm("frmFundrail", "客户端出入金")
    , session_{*this, user, fundsPassword, loginBankData}
    , pageControl_(Named<QTabWidget>("PageControl"))
    , grids_(new QStackedWidget)
    , filterTabs_(Named<TRedTabSet>("RTBIOKind"))
    , tips_(MakeLabel("PanTips", {}))
{
    pageControl_->setTabPosition(QTabWidget::South);
    pageControl_->setUsesScrollButtons(false);
    grids_->setMinimumSize(MINIMUM_SIZE.width(), 200);
    PanMore()->setContentsMargins(4, 4, 4, 0);
    PanMore()->setSpacing(4);
    PanMore()->addWidget(pageControl_);
    PanMore()->addWidget(grids_, 1);
    BuildPages();
    BuildStatusBar();
    session_.reReadBalances = [this] { ReReadBalances(); };

    // Connected after BuildPages on purpose: adding the first tab already changes the current
    // index, and PageControlChange would then look in `pages_` before AddPage has stored the page.
    connect(pageControl_, &QTabWidget::currentChanged, this, &TfrmFundrail::PageControlChange);
    connect(filterTabs_, &TRedTabSet::OnClick, this, &TfrmFundrail::FilterHistory);
}

TfrmFundrail::~TfrmFundrail()
{
    // The pages refer to the session, which the base class's children would outlive.
    pageControl_->disconnect(this);
    // With the signals cut off first, a change of the current tab during the deletion cannot reach
    // PageControlChange, which needs the pages intact.
    delete pageControl_;
}

// The order matters: the captions come first because the pages complete them, and the switches
// decide which tabs are visible before the size hint is taken and the history requested.
void TfrmFundrail::FormShow()
{
    SetupWindow();
    ApplySwitches();
    // Called directly, since the tab control emits nothing if the current tab has stayed the same.
    PageControlChange();
    resize(sizeHint().expandedTo(MINIMUM_SIZE));
    transfer_->ShowHistory();
}

void TfrmFundrail::HandleMessage(const WindowMessage& message)
{
    if (message.number == WM_BANK_LOG)
        log_->Append(message.text, ReportLevel(message.p2));
    else if (message.number == WM_BANK_NOTICE && message.p1 == BANK_CHOSEN)
        pages_.at(pageControl_->currentIndex())->ChooseAccount(session_.bankInfo);
    else if (message.number == WM_BANK_NOTICE && !IsBlank(message.text))
        ShowMsg(Trim(message.text));
}

// Runs FormActivate when the window becomes active, except when it does so because a box over it
// has closed. FormActivate may itself show a box; without the flag, closing that box would
// activate the window and bring up the same warning again, without end.
bool TfrmFundrail::event(QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked && isVisible())
        wasBlocked_ = true;
    else if (event->type() == QEvent::WindowActivate && !std::exchange(wasBlocked_, false))
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    return TfrmNoneForm::event(event);
}

// The AddPage calls must follow the order of `Page`, because tabs and `pages_` are both addressed
// by it. The history page is created first, as the transfer page refers to it and the password
// page shows its grid.
void TfrmFundrail::BuildPages()
{
    history_ = new HistoryPage(session_);
    transfer_ = new TransferPage(session_, *history_, tips_);
    exchange_ = new ExchangePage(session_);
    log_ = Named<LogPage>("TabSheet6", session_.user);

    AddPage("TabSheet1", "出入金", transfer_);
    AddPage("TabSheet2", "查询转账明细", history_);
    AddPage("TabSheet3", "修改资金密码", new PasswordPage(session_, history_->Grid()));
    AddPage("TabSheet4", "查询银行监管余额", new SupervisedBalancePage(session_));
    AddPage("TabSheet5", "查银行资金余额", new CardBalancePage(session_));
    AddPage("TabSheet7", "购汇结汇", exchange_);
    AddPage("TabSheet8", "查询市场资金", new MarketFundsPage(session_));
    AddPage("TabSheet9", "入金登记申请", new ApplicationPage(session_));
    AddPage("TabSheet10", "提现", new WithdrawalPage(session_, *exchange_));
    AddPage("TabSheet11", "非登录打印明细查询", new PrintRecordsPage(session_));
    pageControl_->addTab(log_, "日志");

    // Must follow the last page, since findChildren sees only the edits that already exist.
    for (AmountEdit* edit : pageControl_->findChildren<AmountEdit*>())
        connect(edit, &AmountEdit::Entered, transfer_, &TransferPage::ClearAmount);
}

void TfrmFundrail::AddPage(const QString& name, const QString& caption, FundsPage* page)
{
    page->setObjectName(name);
    pageControl_->addTab(page, caption);
    pages_.push_back(page);
    // Pages can share a grid, as the password page does with the history, and a shared grid joins
    // the stack once.
    if (grids_->indexOf(page->Grid()) < 0)
        grids_->addWidget(page->Grid());
}

void TfrmFundrail::BuildStatusBar()
{
    filterTabs_->SetLook({.ditherBackground = false});
    PanStatu()->setContentsMargins(4, 0, 4, 2);
    PanStatu()->setSpacing(0);
    PanStatu()->addWidget(filterTabs_, 1);
    PanStatu()->addWidget(tips_);
    for (int number = 0; const ScrollButton& button : SCROLL_BUTTONS) {
        // Copies the action, because `button` is gone by the time of a click, but looks up the
        // grid at the click, so the buttons scroll whichever is shown. The cast holds because
        // AddPage puts nothing but TFormatDBGrid into the stack.
        const auto scroll = [this, action = button.action] {
            static_cast<TFormatDBGrid*>(grids_->currentWidget())->horizontalScrollBar()->triggerAction(action);
        };
        PanStatu()->addWidget(MakeToolButton("btnMove" + QString::number(++number),
                                             ScrollIcon(button.direction, button.toEnd), button.hint, scroll));
    }
}

void TfrmFundrail::SetupWindow()
{
    ApplyCaptions(this);
    for (FundsPage* page : pages_)
        page->SetUp();
    // A list of any other length is ignored as a whole, which leaves the built-in tab names.
    if (const QStringList captions = ReadSectionValues("MoneyMGKind"); captions.size() == NAMED_PAGES) {
        for (int page = 0; page < NAMED_PAGES; ++page)
            pageControl_->setTabText(page, captions[page]);
    }
    // A missing entry counts as UTF8; any other value selects the code page.
    const bool utf8 = SameText(BankIni().ReadString("system", "Post_Code", "UTF8"), QString("UTF8"));
    PostCode() = utf8 ? PostEncoding::Utf8 : PostEncoding::CodePage;
}

void TfrmFundrail::ApplySwitches()
{
    pageControl_->setTabVisible(EXCHANGE, exchange_->IsOffered());
    pageControl_->setTabVisible(WITHDRAWAL, false);
    // With no accounts at all, the remaining tabs stay as they are and the session's account is
    // not set.
    if (session_.loginBankData.RowCount() == 0)
        return;

    const DataSet accounts = AccountsOf(session_.loginBankData, AccountKind::Bank);
    // Here the login reply holds only currency exchange accounts. The pages that need an ordinary
    // bank account disappear, and the password page comes to the front.
    if (accounts.RowCount() == 0) {
        for (const Page page : {TRANSFER, HISTORY, SUPERVISED_BALANCE, CARD_BALANCE, MARKET_FUNDS, APPLICATION})
            pageControl_->setTabVisible(page, false);
        pageControl_->setCurrentIndex(PASSWORD);
        return;
    }
    // With several accounts the first is merely the session's initial one; the pages get an
    // account through ChooseAccount once the trader picks one.
    session_.bankInfo = TBankInfo::From(accounts.At(0), session_.settings.netBank);
    if (accounts.RowCount() == 1)
        StartWithOnlyAccount();
}

// A single account settles which tabs apply, so its switches show or hide them. This can bring
// back the withdrawal tab, which ApplySwitches has just hidden.
void TfrmFundrail::StartWithOnlyAccount()
{
    constexpr std::pair<Page, const char*> PAGE_SWITCHES[]{{SUPERVISED_BALANCE, switches::SUPERVISED_BALANCE},
                                                           {CARD_BALANCE, switches::CARD_BALANCE},
                                                           {MARKET_FUNDS, switches::MARKET_FUNDS},
                                                           {APPLICATION, switches::APPLY_FUNDS_IN},
                                                           {WITHDRAWAL, switches::WITHDRAW},
                                                           {PRINT_RECORDS, switches::PRINT_RECORDS}};
    for (const auto& [page, code] : PAGE_SWITCHES)
        pageControl_->setTabVisible(page, session_.bankInfo.switches.GetSwitch(code));
    for (FundsPage* page : pages_)
        page->StartWith(session_.bankInfo);
}

// The log has no grid of its own and borrows that of the history. The filter tabs go by the grid
// and not the page, so they appear on each page that shows the history's records.
void TfrmFundrail::PageControlChange()
{
    const int page = pageControl_->currentIndex();
    TFormatDBGrid* grid = (page == LOG ? history_ : pages_.at(page))->Grid();
    grids_->setCurrentWidget(grid);
    filterTabs_->setVisible(grid == history_->Grid());
}

void TfrmFundrail::FilterHistory()
{
    // Tab 0 passes no direction, tab 1 incoming and tab 2 outgoing transfers; an index outside the
    // table changes nothing.
    constexpr std::optional<Direction> TAB_DIRECTIONS[]{std::nullopt, Direction::In, Direction::Out};
    if (const int tab = filterTabs_->TabIndex(); tab >= 0 && tab < std::ssize(TAB_DIRECTIONS))
        history_->Filter(TAB_DIRECTIONS[tab]);
}

/// Each failure has shown a box, so one that the bank does not answer ends it.
void TfrmFundrail::ReReadBalances()
{
    for (const Page page : {MARKET_FUNDS, CARD_BALANCE, SUPERVISED_BALANCE}) {
        // Hidden pages are skipped. IsClosed is asked anew for each page, because the window may
        // have closed while the previous one waited for its answer.
        if (pageControl_->isTabVisible(page) && (IsClosed() || !pages_.at(page)->ReRead()))
            return;
    }
}

// A password of 8 characters passes; one of 9 brings up the request to change it.
void TfrmFundrail::FormActivate()
{
    if (session_.fundsPassword.size() > MAX_PASSWORD_LENGTH)
        ShowMsg("您的密码长度大于8位,请先修改您的资金密码!");
}

} // namespace fundrail
