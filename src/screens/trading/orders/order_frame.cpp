#include "screens/trading/orders/order_frame.h"

#include "core/messages/module_messages.h"
#include "core/requests/packet_codes.h"
#include "core/requests/unknown_outcomes.h"
#include "core/settings/self_params.h"
#include "core/text/display_text.h"
#include "screens/framework/base/builders.h"

#include <QGridLayout>

namespace {

constexpr int ORDER_COLUMN_WIDTH = 450;
constexpr int SPACING = 3;
constexpr int MONEY_COLUMNS = 2;
constexpr int MONEY_CAPTION_WIDTH = 66;
constexpr int MONEY_ROW_HEIGHT = 22;
constexpr int UPDATE_BUTTON_WIDTH = 48;

struct NodeMode {
    OrderNode node;
    OrderNode opposite;
    Side side;
    bool atMarket;
};

constexpr NodeMode NODE_MODES[] = {{NODE_BUY, NODE_SELL, Side::Buy, false},
                                   {NODE_SELL, NODE_BUY, Side::Sell, false},
                                   {NODE_MARKET_BUY, NODE_MARKET_SELL, Side::Buy, true},
                                   {NODE_MARKET_SELL, NODE_MARKET_BUY, Side::Sell, true}};

const NodeMode* ModeOf(int node)
{
    const auto* mode = std::find_if(std::begin(NODE_MODES), std::end(NODE_MODES),
                                    [node](const NodeMode& candidate) { return candidate.node == node; });
    return mode == std::end(NODE_MODES) ? nullptr : mode;
}

OrderScreenParts SpotParts()
{
    return {.market = DesignFrame<TVQFrameMarketEx>("FrameMarketEx"),
            .command = DesignFrame<TVQFrameCommand>("FrameCommand"),
            .query = DesignFrame<TVQFrameQuery>("FrameQuery"),
            .moneyProtocol = "PL_QueryMoney",
            .moneyFigures = {{"lbgKYMoney", "可用资金", "ENABLEMONEY"},
                             {"lbgKQMoney", "可取资金", "ENABLEOUTMONEY"},
                             {"lbgSZMoney", "持有市值", "NEWMARKETVAL"},
                             {"lbgSSMoney", "总 权 益", "ASSETSSUM"}}};
}

QWidget* Holding(const QString& name, QWidget* frame)
{
    auto* holder = MakeControl<QWidget>(name);
    Fill(holder, frame);
    holder->setFixedWidth(frame->minimumWidth());
    return holder;
}

} // namespace

TVQFrameDownOrder::TVQFrameDownOrder()
    : TVQFrameDownOrder(SpotParts())
{
}

TVQFrameDownOrder::TVQFrameDownOrder(const OrderScreenParts& parts)
    : FrameMarketEx(parts.market)
    , FrameCommand(parts.command)
    , FrameQuery(parts.query)
    , moneyProtocol_(parts.moneyProtocol)
    , panels_(new QHBoxLayout)
{
    Q7Container->SetFrameWidth(SPACING);
    auto* order = MakeControl<QWidget>("pnlOrder");
    order->setMinimumWidth(ORDER_COLUMN_WIDTH);
    order->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(Q7Container);
    row->setContentsMargins({});
    row->setSpacing(SPACING);
    row->addWidget(order);

    auto* column = new QVBoxLayout(order);
    column->setContentsMargins({});
    column->setSpacing(SPACING);
    column->addLayout(panels_, 1);
    panels_->addWidget(Holding("pnlMarket", FrameMarketEx));
    AddEntryPanel("pnlDown", FrameCommand);
    LayOutMoney(column, parts.moneyFigures);
    row->addWidget(FrameQuery, 1); // Last, and so last in the tab order.
    setFocusProxy(FrameCommand);

    FrameMarketEx->BindClicks({.onPrice = [this](const QString& text) { PriceClicked(text); },
                               .onVolume = [this](const QString& text) { VolumeClicked(text); }});
    connect(EventsOf(FrameCommand->lblHint), &ControlEvents::OnMouseClick, this, &TVQFrameDownOrder::SwitchSide);
    // Market values move with every quote, so both show what was asked at the same moment.
    connect(FrameQuery, &TVQFrameQuery::OnFundsAsked, this, &TVQFrameDownOrder::QueryMoneyFigures);
}

void TVQFrameDownOrder::AddEntryPanel(const QString& holder, TVQFrameCommand* panel)
{
    panels_->addWidget(Holding(holder, panel));
}

void TVQFrameDownOrder::LayOutMoney(QBoxLayout* column, const std::vector<OrderScreenParts::MoneyFigure>& figures)
{
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    grid->setHorizontalSpacing(SPACING);
    grid->setVerticalSpacing(0);
    for (int index = 0; const auto& figure : figures) {
        auto* label = MakeControl<TQ7LabelGrid>(figure.name, figure.caption);
        label->SetCaptionWidth(MONEY_CAPTION_WIDTH);
        label->SetValue(DefaultMoneyText({}));
        label->SetValueAlignment(Qt::AlignRight);
        label->SetFrameSides(index < MONEY_COLUMNS ? ALL_SIDES : ALL_SIDES & ~sdTop);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        label->setFixedHeight(MONEY_ROW_HEIGHT);
        grid->addWidget(label, index / MONEY_COLUMNS, index % MONEY_COLUMNS);
        grid->setColumnStretch(index++ % MONEY_COLUMNS, 1);
        moneyFields_.emplace_back(label, figure.field);
    }
    TQ7BitBtn* update = MakeButton("btnUpdate", "刷新", [this] { QueryMoney(); });
    update->setFixedWidth(UPDATE_BUTTON_WIDTH);
    update->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    grid->addWidget(update, 0, MONEY_COLUMNS, grid->rowCount(), 1);
}

void TVQFrameDownOrder::InitFrame()
{
    TTZPFrameBase::InitFrame();
    OrderEntryWindow = FrameWindow();
    SetUpEntryPanel(FrameCommand);
    FrameMarketEx->ShowFrame();
    FrameQuery->ShowFrame();
    HoldingsList().OnCellDblClick = [this](const GridRow& row) { CloseHolding(row); };
    // The query panel's lists and funds listen for themselves.
    GetUnknownOutcomes().Listen(this, [this] {
        if (isVisible())
            QueryMoneyFigures();
    });
}

void TVQFrameDownOrder::SetUpEntryPanel(TVQFrameCommand* panel)
{
    panel->ShowFrame();
    connect(panel, &TVQFrameCommand::OnWareSelected, FrameMarketEx, &TVQFrameMarketEx::SetWare);
    connect(panel->btnCommit, &TQ7BitBtn::OnClick, FrameWindow(),
            [this, panel] { panel->Guard.Run([&] { CommitOrder(*panel); }); });
}

void TVQFrameDownOrder::RefreshFrame()
{
    TTZPFrameBase::RefreshFrame();
    ApplyNode(FrameParam());
    ApplySettings();
    QueryMoney();
}

void TVQFrameDownOrder::ApplyNode(int node)
{
    if (const NodeMode* mode = ModeOf(node)) {
        FrameCommand->SetSide(mode->side);
        FrameCommand->SetMarketOrder(mode->atMarket);
    }
}

int TVQFrameDownOrder::OppositeNode(int node) const
{
    const NodeMode* mode = ModeOf(node);
    return mode ? mode->opposite : 0;
}

void TVQFrameDownOrder::ApplySettings()
{
    FrameCommand->ReloadFrame();
}

void TVQFrameDownOrder::QueryMoney()
{
    QueryMoneyFigures();
    FrameQuery->RefreshFunds();
}

void TVQFrameDownOrder::QueryMoneyFigures()
{
    if (TOperationDataGeneral request; request.Execute(moneyProtocol_)) {
        for (const auto& [label, field] : moneyFields_)
            label->SetValue(DefaultMoneyText(request.GetString(field)));
    }
}

void TVQFrameDownOrder::HandleMessage(WindowMessage& message)
{
    if (message.number != WM_MODULE_NOTIFY)
        return;
    switch (message.p2) {
    case NOTIFY_SETTINGS_CHANGED:
        ApplySettings();
        break;
    case NOTIFY_SELECT_WARE:
        if (!message.text.isEmpty()) {
            FrameCommand->SetWare(message.text);
            FrameMarketEx->SetWare(message.text);
            WareChanged(message.text);
        }
        break;
    case NOTIFY_PUSHED_QUOTE: {
        const FieldList quote = FieldList::Parse(message.text);
        FrameMarketEx->ApplyQuote(quote);
        FrameCommand->FollowPushedQuote(quote);
        break;
    }
    case NOTIFY_MONEY_CHANGED:
    case PUSH_ORDER_REPORT:
    case PUSH_ORDER_REPORT_EX:
        QueryMoney();
        FrameCommand->FollowFunds();
        break;
    }
}

void TVQFrameDownOrder::CommitOrder(TVQFrameCommand& panel)
{
    // Quotes keep arriving while the box is open, so the order is fixed before asking.
    const std::optional<Order> order = panel.CheckInput();
    if (!order)
        return;
    const WindowHandle alive = FrameWindow();
    const OrderOutcome outcome = PlaceOrder(MakeTicket(*order));
    if (!alive || outcome == OrderOutcome::Declined)
        return;
    if (outcome == OrderOutcome::Failed)
        return panel.Input().AfterFailure();
    // What the exchange may have stays in the panel, where the trader can see it beside the orders that are re-read.
    if (outcome == OrderOutcome::Unknown)
        return;

    panel.AfterOrder(*order);
    panel.Input().followPrice = panel.Input().followQuantity = true;
    panel.ReloadWare();
    QueryMoney();
}

void TVQFrameDownOrder::SwitchSide()
{
    if (const int node = OppositeNode(FrameParam()); node != 0 && GetSelfParams().ConfigEx.BuyDbClickSale)
        SendModuleCommand(OrderShellWindow, NOTIFY_LAYOUT, node);
}

void TVQFrameDownOrder::CloseHolding(const GridRow& holding)
{
    SendModuleCommand(OrderShellWindow, NOTIFY_LAYOUT, ClosingNode(holding));

    // That node may have put another order screen in this one's place.
    auto* screen = OrderEntryWindow ? qobject_cast<TVQFrameDownOrder*>(OrderEntryWindow->parent()) : nullptr;
    if (!screen)
        return;
    screen->FrameCommand->SetWare(holding.Text("WAREID"));
    screen->FrameCommand->LinkWare();
    screen->ProposeClosingPrice();
    screen->FrameCommand->Input().Focus(OrderField::Price);
}

void TVQFrameDownOrder::ProposeClosingPrice()
{
    const FieldList& figures = FrameCommand->Figures().answer;
    if (figures.IsEmpty())
        return;
    FrameCommand->TakePrice(FrameCommand->edtPrice->FormatValue(figures.Curr("BUYPRICE1")));
}
