#include "screens/trading/delivery/pick_frames.h"

#include "controls/input/handlers.h"
#include "screens/framework/query/today_query_frame.h"
#include "screens/trading/delivery/pick_up_details.h"
#include "screens/trading/delivery/pick_up_dialog.h"

#include <QSplitter>

TVQFramePick::TVQFramePick()
{
    Page->AddPage("TabSheet1", "提货申请");
    Page->AddPage("TabSheet2", "提货明细");
}

void TVQFramePick::InitFrame()
{
    TVQPageFrameBase::InitFrame();
    auto* goods = CreateFrame<TTZPFrameThisQueryBase>(Page->widget(0));
    goods->SetFunctionCode("QueryPick");
    goods->SetRowAction([goods](const GridRow& row) { ApplyForPickUp(*goods, row); });

    auto* applications = CreateFrame<TVQFrameQueryPick>(Page->widget(1));
    applications->Q7ContainerTool->hide();

    lists_ = {goods, applications};
    PageEventsEnabled = true;
}

void TVQFramePick::PageChanged()
{
    if (const int page = Page->currentIndex(); page < std::ssize(lists_))
        lists_[page]->QueryIfIdle();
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
    if (!pact)
        return;
    for (const char* field : {"MATCHDATE", "MATCHNO", "BLDATE", "BLNO"})
        FrametMoneyMore->RequestParams.Set(field, pact->Text(field));
    FrametMoneyMore->QueryIfIdle();
}
