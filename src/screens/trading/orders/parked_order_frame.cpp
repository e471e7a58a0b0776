/*
 * Joins a depth panel, an entry panel and a checkable list of parked orders. A ware selected in
 * the entry goes to the depth panel, and a clicked price or volume comes back as input. Committing
 * parks the order in the shared store, and the row tools send or delete checked rows by key. The
 * list is a view of that store, so the handlers query again after changing it. Their boxes can let
 * the frame close, so they hold a window handle and test it before touching the frame again.
 */
#include "screens/trading/orders/parked_order_frame.h"

#include "controls/input/handlers.h"
#include "core/messages/module_messages.h"
#include "core/params/texts.h"
#include "core/params/words.h"
#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "platform/font.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/base/skin_handler.h"
#include "screens/framework/dialogs/work_logs_form.h"
#include "screens/trading/orders/parked_orders.h"

#include <QRadioButton>

namespace {

constexpr char KEY_FIELD[] = "WATERID";
constexpr int CLICKABLE_PRICES = 3;
constexpr int SPACING = 3;

} // namespace

TVQFramePrepOrder::TVQFramePrepOrder()
    : FrameMarketEx(DesignFrame<TVQFrameMarketEx>("FrameMarketEx"))
    , FrameCommand(DesignFrame<TVQFrameCommand>("FrameCommand"))
    , pnlDown_(MakeControl<FlatPanel>("pnlDown"))
    , rdbB_(MakeControl<QRadioButton>("rdbB", "预埋买入"))
    , rdbS_(MakeControl<QRadioButton>("rdbS", "预埋卖出"))
{
    LayOutEntry();
    RzPanel1->hide();
    // A price that cannot be read will not be sent, so it must not pass for the market's.
    OnCustomDrawCell = [](const Record& row, const QString& field, CellLook& look) {
        if (field == "PRICE" && !Currency::Parse(row.Text(field)))
            look.text = row.Text(field);
    };
    AddRowTool("btnSelectAll", "全 选", [this] { SetAllChecks(CheckMode::Set); });
    AddRowTool("btnUnSelect", "全不选", [this] { SetAllChecks(CheckMode::Clear); });
    AddRowTool("btnDelete", "删 除", [this] { DeleteChecked(); });
    AddRowTool("btnCheckIn", "发送", [this] { sendGuard_.Run([this] { SendChecked(); }); });

    FrameMarketEx->BindClicks({.onPrice = [this](const QString& text) { FrameCommand->Input().SetPrice(text); },
                               .onVolume = [this](const QString& text) { FrameCommand->edtNum->SetText(text); },
                               .priceDepth = CLICKABLE_PRICES,
                               .yesterdayClose = false});
    connect(FrameCommand, &TVQFrameCommand::OnWareSelected, FrameMarketEx, &TVQFrameMarketEx::SetWare);
    connect(FrameCommand->btnCommit, &TQ7BitBtn::OnClick, this,
            [this] { FrameCommand->Guard.Run([this] { AddOrder(); }); });
    // Radio buttons under one parent exclude each other, so a change either way toggles the buy
    // button and this one connection serves both sides. Watching the sell button too would reload
    // the ware twice.
    connect(rdbB_, &QRadioButton::toggled, this, [this] {
        RunHandler([this] {
            ApplySide();
            FrameCommand->ReloadWare();
            FrameCommand->Input().Focus(OrderField::Ware);
        });
    });
}

void TVQFramePrepOrder::LayOutEntry()
{
    QLabel* hint = MakeLabel("lblHint", "预埋单");
    hint->setFont(MakeFont("宋体", 11, {.bold = true}));
    // Done before the constructor connects the toggle, so the handler does not run yet; InitFrame
    // applies the side.
    rdbB_->setChecked(true);
    auto* heading = new QHBoxLayout;
    heading->setContentsMargins(6, 4, 6, 2);
    heading->addWidget(hint, 1);
    heading->addWidget(rdbB_);
    heading->addWidget(rdbS_);

    auto* market = MakeControl<QWidget>("pnlMarket");
    Fill(market, FrameMarketEx);
    market->setFixedWidth(FrameMarketEx->minimumWidth());
    FrameCommand->setFixedWidth(FrameCommand->minimumWidth());
    auto* grid = new QGridLayout(pnlDown_);
    grid->setContentsMargins(SPACING, SPACING, SPACING, SPACING);
    grid->setSpacing(SPACING);
    // The depth panel spans both rows, with the heading and the entry stacked to its right; the
    // entry's row takes the spare height.
    grid->addWidget(market, 0, 0, 2, 1);
    grid->addLayout(heading, 0, 1);
    grid->addWidget(FrameCommand, 1, 1);
    grid->setRowStretch(1, 1);

    // The cast is unchecked: the base must have given this frame a box layout. Turning it left to
    // right and inserting at 0 puts the entry part before the list.
    auto* frameLayout = static_cast<QBoxLayout*>(layout());
    frameLayout->setDirection(QBoxLayout::LeftToRight);
    frameLayout->insertWidget(0, pnlDown_);
    setFocusProxy(FrameCommand);
}

void TVQFramePrepOrder::InitFrame()
{
    TTZPFrameQueryBase::InitFrame();
    ChainTabOrder(QWidgetList{FrameCommand->btnClear, rdbB_, rdbS_} << WidgetsOf(ToolLayout) << cxGridDBTableView);
    ApplySkin(pnlDown_);
    SetFunctionCode("PrepQuery");
    FrameCommand->ShowFrame();
    FrameMarketEx->ShowFrame();
    ApplySide();
    ExecuteQuery();
}

void TVQFramePrepOrder::DoneFrame()
{
    TTZPFrameQueryBase::DoneFrame();
    GetPrepData().Save();
}

void TVQFramePrepOrder::RefreshFrame()
{
    TTZPFrameQueryBase::RefreshFrame();
    OrderEntryWindow = FrameWindow();
    FrameMarketEx->SetWare(FrameCommand->GetWareID());
}

void TVQFramePrepOrder::ExecuteQuery()
{
    // The count and the rows that LoadRows adds come from the same store in memory.
    LoadData(GetPrepData().GetCount());
}

void TVQFramePrepOrder::LoadRows()
{
    for (const FieldList& row : GetPrepData().Rows())
        AddRow(row);
}

void TVQFramePrepOrder::HandleMessage(WindowMessage& message)
{
    // Both kinds handled below carry their content in the text, a ware id or a quote's fields, so
    // a message without text has nothing to apply.
    if (message.number != WM_MODULE_NOTIFY || message.text.isEmpty())
        return;
    if (message.p2 == NOTIFY_SELECT_WARE) {
        FrameCommand->SetWare(message.text);
        FrameMarketEx->SetWare(message.text);
    } else if (message.p2 == NOTIFY_PUSHED_QUOTE) {
        // The quote goes to the depth panel alone; the entry's price is not moved from here.
        FrameMarketEx->ApplyQuote(FieldList::Parse(message.text));
    }
}

void TVQFramePrepOrder::ApplySide()
{
    FrameCommand->SetSide(rdbB_->isChecked() ? Side::Buy : Side::Sell);
    // The caption is the same for both sides, because a commit here adds to the list and sends
    // nothing.
    FrameCommand->btnCommit->SetCaption(ReplaceWords("添加"));
}

void TVQFramePrepOrder::AddOrder()
{
    const WindowHandle alive = FrameWindow();
    const std::optional<Order> order = FrameCommand->CheckInput();
    // The handle is tested last, after the question during which the frame may have gone.
    if (!order || (GetSelfParams().ConfigEx.OrderMsgBoxFlag && !Confirm(MessageText("m2072"))) || !alive)
        return;
    {
        // A list that cannot be saved still has the order.
        const auto showList = qScopeGuard([this] { QueryIfIdle(); });
        // If this throws, the guard still refreshes the list on the way out, but the box and the
        // entry's AfterOrder below are skipped.
        ParkOrder(*order);
    }
    if (GetSelfParams().ConfigEx.OrderOverMsgBoxFlag)
        ShowInfo(MessageText("m2078"));
    // Tested again, because the box above may have waited while the frame was closed.
    if (alive)
        FrameCommand->AfterOrder(*order);
}

void TVQFramePrepOrder::SendChecked()
{
    const WindowHandle alive = FrameWindow();
    // No lines come back when the sending was declined or every row was skipped, so there is
    // nothing to reload or show.
    const QStringList lines = SendParkedOrders(GetCheckedValues(KEY_FIELD));
    if (lines.isEmpty())
        return;
    if (alive)
        ExecuteQuery();
    // SendParkedOrders holds back its own notices while this shortcut is on, so the lines appear
    // here instead. They are a local copy and can be shown even when the frame has gone.
    if (IsShortcutOn(Shortcut::OrderOpenWorkLogsFlag))
        ShowWorkLogs(lines);
}

void TVQFramePrepOrder::DeleteChecked()
{
    const WindowHandle alive = FrameWindow();
    // The deletion asks first, so the handle is tested after it and not before.
    if (DeleteParkedOrders(GetCheckedValues(KEY_FIELD)) && alive)
        ExecuteQuery();
}
