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
    auto* funds = DesignFrame<TVQFrameMoneyEx>("FrameMoneyEx");
    return {.holdings = {DesignFrame<TVQFrameHoldTotal>("FQueryHold")},
            .second = {DesignFrame<TTZPFrameThisQueryBase>("FQueryCont"), "QueryContTotal"},
            .secondCaption = "成交汇总(&E)",
            .funds = funds,
            .queryFunds = [funds] { funds->QueryMoney(); },
            .cancels = SPOT_CANCELS};
}

void SetUpList(const QueryPages::List& list)
{
    list.frame->ShowFrame();
    list.frame->Q7ContainerTool->hide();
    if (!list.functionCode.isEmpty())
        list.frame->SetFunctionCode(list.functionCode);
}

} // namespace

TVQFrameQuery::TVQFrameQuery()
    : TVQFrameQuery(SpotPages())
{
}

TVQFrameQuery::TVQFrameQuery(QueryPages pages)
    : Page(MakeControl<PageControl>("Page"))
    , pages_(std::move(pages))
    , orders_(DesignFrame<TTZPFrameThisQueryBase>("FQueryOrder"))
{
    Q7Container->SetFrameWidth(0);
    SetTag(Page, TAG_NO_THEME);
    Fill(Page->AddPage("TabSheet1", "持仓汇总(&A)"), pages_.holdings.frame);
    Fill(Page->AddPage("TabSheet2", pages_.secondCaption), pages_.second.frame);
    Fill(Page->AddPage("TabSheet3", "委托(&R)"), orders_);
    Fill(Page->AddPage("TabSheet4", "资金(&W)"), pages_.funds);
    Fill(Q7Container, Page);

    auto* tools = MakeControl<QWidget>("pnlTools");
    auto* row = new QHBoxLayout(tools);
    row->setContentsMargins(0, 3, 0, 0);
    row->setSpacing(4);
    row->addWidget(MakeCancelButton(CancelGroup::All, "全撤(&Z)"));
    row->addWidget(MakeCancelButton(CancelGroup::Buys, "撤买(&X)"));
    row->addWidget(MakeCancelButton(CancelGroup::Sales, "撤卖(&C)"));
    row->addWidget(MakeCancelButton(CancelGroup::Last, "撤最后一笔(&V)"));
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

    SetUpList(pages_.holdings);
    Holdings().HideColumns({"OPT"});
    Holdings().QueryIfIdle();
    SetUpList(pages_.second);
    SetUpList({orders_, pages_.cancels.functionCode});
    orders_->HideColumns({"CHECK"});
    orders_->SetRowAction([this](const GridRow& row) { CancelCurrent(row); });
    pages_.funds->ShowFrame();

    Page->setCurrentIndex(HOLDINGS_PAGE);
    connect(Page, &PageControl::OnChange, FrameWindow(), [this] {
        if (GetSelfParams().Config.AutoQuery)
            RefreshPage();
    });
}

void TVQFrameQuery::RefreshFunds()
{
    if (Shows(FUNDS_PAGE))
        pages_.queryFunds();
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
        const WindowHandle alive = FrameWindow();
        if (CancelOrders(pages_.cancels, group) && alive && Shows(ORDERS_PAGE))
            orders_->QueryIfIdle();
    });
}

void TVQFrameQuery::RefreshPage()
{
    if (Shows(FUNDS_PAGE))
        return RefreshFunds();
    TTZPFrameThisQueryBase* const lists[] = {&Holdings(), &SecondList(), orders_};
    lists[Page->currentIndex()]->QueryIfIdle();
}

void TVQFrameQuery::CancelCurrent(const GridRow& row)
{
    if (!IsFinishedOrder(FieldList::Parse(row.ToText())))
        CancelListedOrder(*orders_, row, pages_.cancels, guard_);
}

void TVQFrameQuery::OrderDone(const QString& row)
{
    if (Shows(HOLDINGS_PAGE))
        Holdings().QueryIfIdle();
    else if (Shows(ORDERS_PAGE) && IsOpenOrder(FieldList::Parse(row)))
        orders_->UpdateRow(row);
}

void TVQFrameQuery::OrderReported(const QString& row)
{
    const FieldList report = FieldList::Parse(row);
    if (Shows(ORDERS_PAGE))
        orders_->UpdateRow(row, !IsOpenOrder(report));
    AnnounceOrderReport(report);
}
