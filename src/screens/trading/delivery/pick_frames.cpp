/*
 * Connects the query frames of the delivery screens to their function codes and to what a row's
 * action opens. Each InitFrame lets the base set itself up before it adds its own code and action.
 * The payment frame is a pair: when the current row changes, its key fields are copied into the
 * request of the lower frame, which is then queried. A reload suspends that reaction and asks for
 * the details itself at the end.
 */
#include "screens/trading/delivery/pick_frames.h"

#include "controls/input/handlers.h"
#include "screens/trading/delivery/pick_up_details.h"
#include "screens/trading/delivery/pick_up_dialog.h"

#include <QSplitter>

TVQFramePick::TVQFramePick()
    : QueryPagesFrame({"提货申请", "提货明细"})
{
}

void TVQFramePick::CreateLists()
{
    // The widgets follow the order of the titles given to the constructor: 0 is the list to apply
    // from, 1 holds the applications.
    auto* goods = CreateList<TTZPFrameThisQueryBase>(Page->widget(0), "QueryPick");
    goods->SetRowAction([goods](const GridRow& row) { ApplyForPickUp(*goods, row); });
    CreateFrame<TVQFrameQueryPick>(Page->widget(1))->Q7ContainerTool->hide();
}

void TVQFrameQueryPick::InitFrame()
{
    TTZPFrameShareQueryBase::InitFrame();
    SetFunctionCode("DBQueryPick");
    SetRowAction([this](const GridRow& row) { ShowPickUpDetails(*this, row, PickList::Today); });
}

void TVQFrameQueryHisPick::InitFrame()
{
    TTZPFrameShareQueryBase::InitFrame();
    SetFunctionCode("HisQueryPick");
    SetRowAction([this](const GridRow& row) { ShowPickUpDetails(*this, row, PickList::History); });
}

TVQFrameQueryGetMoney::TVQFrameQueryGetMoney()
    : FrametMoneyMore(DesignFrame<TTZPFrameShareQueryBase>("FrametMoneyMore"))
{
    Q7ContainerTool->hide();
    FrametMoneyMore->Q7ContainerTool->hide();
    FrametMoneyMore->Q7Container->SetFrameWidth(0);

    auto* splitter = MakeControl<QSplitter>("SizePanel");
    splitter->setOrientation(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(cxGrid);
    splitter->addWidget(FrametMoneyMore);
    Fill(Q7Container, splitter);

    connect(cxGridDBTableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!Suspended())
            RunHandler([this] { QueryDetails(); });
    });
}

void TVQFrameQueryGetMoney::ExecuteQuery()
{
    // Loading moves the current row, which would ask for the details a second time.
    const QuerySuspension suspension(*this);
    TTZPFrameShareQueryBase::ExecuteQuery();
    QueryDetails();
}

void TVQFrameQueryGetMoney::InitFrame()
{
    TTZPFrameShareQueryBase::InitFrame();
    SetFunctionCode("DBQueryPact");
    FrametMoneyMore->ShowFrame();
    FrametMoneyMore->SetFunctionCode("DBQueryPactMore");
}

void TVQFrameQueryGetMoney::QueryDetails()
{
    const auto pact = CurrentRow();
    // An empty list has no current row, and then no details are asked for.
    if (!pact)
        return;
    // The request uses the same field names as the row, so each value is copied under its own
    // name.
    for (const char* field : {"MATCHDATE", "MATCHNO", "BLDATE", "BLNO"})
        FrametMoneyMore->RequestParams.Set(field, pact->Text(field));
    FrametMoneyMore->QueryIfIdle();
}
