/*
 * Runs a tabbed panel of four pages whose frames are made late, on first need. `Built` is the way
 * to a page's frame: it makes the frame, lays it out, puts it in the tab order and, once the panel
 * itself is initialized, passes it to `SetUpPage`. `InitFrame` catches up on frames made before
 * that point. Order messages then change the list that is showing, while a hidden list is left
 * alone. Cancelling, by button or by row, goes through the route in `pages_.cancels`.
 */
#include "screens/trading/orders/query_panel.h"

#include "core/messages/module_messages.h"
#include "core/requests/packet_codes.h"
#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "platform/format.h"
#include "screens/framework/base/builders.h"
#include "screens/trading/funds/hold_total_frame.h"
#include "screens/trading/funds/money_frame.h"
#include "screens/trading/orders/open_orders_frame.h"
#include "screens/trading/orders/order_reports.h"

namespace {

QueryPages SpotPages()
{
    return {.holdings = ListPage<TVQFrameHoldTotal>("FQueryHold"),
            .second = ListPage<TTZPFrameThisQueryBase>("FQueryCont", "QueryContTotal"),
            .secondCaption = "成交汇总(&E)",
            .funds = FundsPage<TVQFrameMoneyEx>("FrameMoneyEx"),
            .cancels = SPOT_CANCELS};
}

/// A widget placed in a window that is shown already joins the window's tab order at its end. This moves what `made`
/// holds to just after `sheet`, where it would stand had it been made with the rest. Only widgets that take focus can
/// be moved, after another that takes it.
void FollowInTabOrder(QWidget* sheet, QWidget* made)
{
    const auto takesFocus = [](const QWidget* widget) { return widget->focusPolicy() != Qt::NoFocus; };
    QWidget* before = sheet;
    // The focus chain is a ring, so this walk back from `sheet` also ends on reaching `made` or
    // something inside it. Without that it would go round forever in a window where nothing takes
    // focus.
    while (!takesFocus(before) && before != made && !made->isAncestorOf(before))
        before = before->previousInFocusChain();
    if (!takesFocus(before))
        return;
    // Collected before anything moves, because `setTabOrder` rewires the very chain this loop
    // walks.
    QList<QWidget*> chain;
    for (QWidget* widget = made; widget == made || made->isAncestorOf(widget); widget = widget->nextInFocusChain()) {
        if (takesFocus(widget))
            chain += widget;
    }
    // Each widget goes after the one placed just before it, which keeps their own order: with
    // `before` at p and a chain of a, b the result is p, a, b.
    for (QWidget* widget : chain) {
        QWidget::setTabOrder(before, widget);
        before = widget;
    }
}

void SetUpList(TTZPFrameThisQueryBase& frame, const QString& functionCode)
{
    frame.ShowFrame();
    frame.Q7ContainerTool->hide();
    if (!functionCode.isEmpty())
        frame.SetFunctionCode(functionCode);
}

} // namespace

TVQFrameQuery::TVQFrameQuery()
    : TVQFrameQuery(SpotPages())
{
}

TVQFrameQuery::TVQFrameQuery(QueryPages pages)
    : Page(MakeControl<PageControl>("Page"))
    , pages_(std::move(pages))
{
    Q7Container->SetFrameWidth(0);
    SetTag(Page, TAG_NO_THEME);
    // The sheets must be added in the order of `PageIndex`, since `Shows` and `Built` use a tab
    // index and an enum value as the same number. The first sheet needs no event filter because
    // its frame is made right below.
    Page->AddPage("TabSheet1", "持仓汇总(&A)");
    Page->AddPage("TabSheet2", pages_.secondCaption)->installEventFilter(this);
    Page->AddPage("TabSheet3", "委托(&R)")->installEventFilter(this);
    Page->AddPage("TabSheet4", "资金(&W)")->installEventFilter(this);
    Built(HOLDINGS_PAGE); // The page that shows first.
    Fill(Q7Container, Page);
    // A page chosen while the panel is hidden shows later; `OnChange`'s handlers reach it through `Built` too.
    connect(Page, &QTabWidget::currentChanged, this, [this](int index) {
        // Qt reports -1 when no page is current, and `frames_` has no slot for that.
        if (index >= 0 && index < PAGE_COUNT)
            Built(static_cast<PageIndex>(index));
    });

    auto* tools = MakeControl<QWidget>("pnlTools");
    auto* row = new QHBoxLayout(tools);
    row->setContentsMargins(0, 3, 0, 0);
    row->setSpacing(4);
    row->addWidget(MakeCancelButton(CancelGroup::All, "全撤(&Z)"));
    row->addWidget(MakeCancelButton(CancelGroup::Buys, "撤买(&X)"));
    row->addWidget(MakeCancelButton(CancelGroup::Sales, "撤卖(&C)"));
    row->addWidget(MakeCancelButton(CancelGroup::Last, "撤最后一笔(&V)"));
    // Runs while the row holds just the cancel buttons. Were the refresh button added earlier, it
    // would be hidden with them.
    for (QWidget* button : WidgetsOf(row))
        button->setHidden(!pages_.offersGroupCancels);
    row->addStretch();
    row->addWidget(MakeButton("btnUpdate", "刷新", [this] { RefreshPage(); }));
    Fill(Q7Container, tools, 0);
}

void TVQFrameQuery::InitFrame()
{
    TTZPFrameBase::InitFrame();
    OrderQueryWindow = FrameWindow();
    GetAutoBackOrder().SetOwnerWindow(FrameWindow());

    // Frames made before the panel was initialized, such as the holdings frame from the
    // constructor, were left without set-up by `Built`. Those that are initialized already are
    // passed over, so that their set-up does not run twice.
    for (int page = 0; page < PAGE_COUNT; ++page) {
        if (frames_[page] && !frames_[page]->Initialized())
            SetUpPage(static_cast<PageIndex>(page));
    }

    // Selected before `OnChange` is connected, so this choice cannot start a refresh. The holdings
    // list has had its first query from `SetUpPage`.
    Page->setCurrentIndex(HOLDINGS_PAGE);
    connect(Page, &PageControl::OnChange, FrameWindow(), [this] {
        if (GetSelfParams().Config.AutoQuery)
            RefreshPage();
    });
}

bool TVQFrameQuery::eventFilter(QObject* watched, QEvent* event)
{
    // Made as its sheet shows, so that focus that was on the page before can move into it, as into any page.
    if (event->type() == QEvent::Show) {
        // `indexOf` gives -1 for a widget that is not a sheet of `Page`.
        if (const int page = Page->indexOf(static_cast<QWidget*>(watched)); page >= 0 && page < PAGE_COUNT)
            Built(static_cast<PageIndex>(page));
    }
    return TTZPFrameBase::eventFilter(watched, event);
}

TFrameBase& TVQFrameQuery::Built(PageIndex page)
{
    if (!frames_[page]) {
        // Indexed by page, and just for the first two: funds and orders are dealt with before
        // `lists` is read.
        const QueryPages::List* lists[] = {&pages_.holdings, &pages_.second};
        if (page == FUNDS_PAGE)
            frames_[page] = pages_.funds.make();
        else if (page == ORDERS_PAGE)
            frames_[page] = DesignFrame<TTZPFrameThisQueryBase>("FQueryOrder");
        else
            frames_[page] = lists[page]->make();
        // The slot in `frames_` is filled by now, and it has to be before `SetUpPage` runs: that
        // method comes back through `Built` for the same page and would otherwise make frame after
        // frame.
        Fill(Page->widget(page), frames_[page]);
        FollowInTabOrder(Page->widget(page), frames_[page]);
        if (Initialized())
            SetUpPage(page);
    }
    return *frames_[page];
}

// Runs once a frame is made and the panel is initialized. Holdings are queried at once; the other
// pages wait for a refresh.
void TVQFrameQuery::SetUpPage(PageIndex page)
{
    switch (page) {
    case HOLDINGS_PAGE:
        SetUpList(Holdings(), pages_.holdings.functionCode);
        Holdings().HideColumns({"OPT"});
        Holdings().QueryIfIdle();
        break;
    case SECOND_PAGE:
        SetUpList(SecondList(), pages_.second.functionCode);
        break;
    case ORDERS_PAGE:
        SetUpList(Orders(), pages_.cancels.functionCode);
        Orders().HideColumns({"CHECK"});
        Orders().SetRowAction([this](const GridRow& row) { CancelCurrent(row); });
        break;
    case FUNDS_PAGE:
        frames_[FUNDS_PAGE]->ShowFrame();
        break;
    case PAGE_COUNT:
        break;
    }
}

// Does not emit `OnFundsAsked`. `RefreshPage` does that itself after calling this, so a refresh
// started from outside stays unannounced.
void TVQFrameQuery::RefreshFunds()
{
    if (Shows(FUNDS_PAGE))
        pages_.funds.query(Built(FUNDS_PAGE));
}

void TVQFrameQuery::HandleMessage(WindowMessage& message)
{
    if (message.number != WM_MODULE_NOTIFY)
        return;
    if (message.p2 == NOTIFY_ORDER_DONE)
        OrderDone(message.text);
    else if (message.p2 == PUSH_ORDER_REPORT && !message.text.isEmpty())
        OrderReported(message.text);
}

TQ7BitBtn* TVQFrameQuery::MakeCancelButton(CancelGroup group, const QString& caption)
{
    return MakeButton(Format("btnRepeal%d", int(group)), caption, [this, group] {
        // `CancelOrders` can take a while, and the panel may be gone when it returns. `alive` is
        // therefore tested before `Shows` or `Orders` touch the object.
        const WindowHandle alive = FrameWindow();
        if (CancelOrders(pages_.cancels, group) && alive && Shows(ORDERS_PAGE))
            Orders().QueryIfIdle();
    });
}

void TVQFrameQuery::RefreshPage()
{
    if (Shows(FUNDS_PAGE)) {
        RefreshFunds();
        emit OnFundsAsked();
        return;
    }
    // The cast holds because the pages before `FUNDS_PAGE` are all lists; the funds frame is only
    // known to be a `TFrameBase`.
    if (const int page = Page->currentIndex(); page >= 0 && page < FUNDS_PAGE)
        static_cast<TTZPFrameThisQueryBase&>(Built(static_cast<PageIndex>(page))).QueryIfIdle();
}

void TVQFrameQuery::CancelCurrent(const GridRow& row)
{
    // A finished order has nothing left to cancel, so the action on its row passes without a
    // message.
    if (!IsFinishedOrder(FieldList::Parse(row.ToText())))
        CancelListedOrder(Orders(), row, pages_.cancels, guard_);
}

void TVQFrameQuery::OrderDone(const QString& row)
{
    if (Shows(HOLDINGS_PAGE))
        Holdings().QueryIfIdle();
    else if (Shows(ORDERS_PAGE) && IsOpenOrder(FieldList::Parse(row)))
        Orders().UpdateRow(row);
}

void TVQFrameQuery::OrderReported(const QString& row)
{
    const FieldList report = FieldList::Parse(row);
    if (Shows(ORDERS_PAGE))
        Orders().UpdateRow(row, !IsOpenOrder(report));
    // Announced whichever page is showing, unlike the change to the list.
    AnnounceOrderReport(report);
}
