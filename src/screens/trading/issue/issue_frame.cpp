#include "screens/trading/issue/issue_frame.h"

#include "core/messages/module_messages.h"
#include "core/settings/self_params.h"
#include "screens/framework/query/query_pages_frame.h"
#include "screens/trading/funds/money_frame.h"
#include "screens/trading/issue/issue_lists.h"
#include "screens/trading/issue/subscription_confirmation.h"

namespace {

enum PageIndex { WARES, ORDERS, LOT_NUMBERS, WINNING_NUMBERS, UNCONFIRMED, CONFIRMED, FUNDS };

constexpr std::pair<const char*, const char*> PAGES[] = {
    {"TabSheet7", "商品申购"},   {"TabSheet1", "申购查询"},   {"TabSheet2", "配号查询"}, {"TabSheet3", "中签查询"},
    {"TabSheet5", "认购未确认"}, {"TabSheet6", "认购已确认"}, {"TabSheet4", "资金查询"}};

struct HistoryPage {
    PageIndex index;
    const char* functionCode;
    int param;
    bool ConfigKeys::*visible;
};

constexpr HistoryPage HISTORY_PAGES[] = {{LOT_NUMBERS, "WareCodeQuery", 1, &ConfigKeys::PHVisible},
                                         {WINNING_NUMBERS, "LuckyNumQuery", 2, &ConfigKeys::ZQVisible},
                                         {UNCONFIRMED, "DBQueryNoRG", 0, &ConfigKeys::RGVisible},
                                         {CONFIRMED, "DBQueryOkRG", 0, &ConfigKeys::RGVisible}};

constexpr QSize UPDATE_BUTTON_SIZE(72, 20);

} // namespace

TFSFrameQueryEx::TFSFrameQueryEx()
    : Page(MakeControl<PageControl>("Page"))
    , btnUpdate(MakeButton("btnUpdate", "刷 新", [this] { QueryShownPage(); }))
    , FrameQueryWare(DesignFrame<TFSFrameQueryWare>("FrameQueryWare"))
    , FrameQueryOrderEx(DesignFrame<TFSFrameQueryOrderEx>("FrameQueryOrderEx"))
    , FrameMoney(DesignFrame<TVQFrameMoneyEx>("FrameMoney"))
{
    for (const auto& [name, caption] : PAGES)
        Page->AddPage(name, caption);
    Fill(Page->widget(WARES), FrameQueryWare);
    Fill(Page->widget(ORDERS), FrameQueryOrderEx);
    Fill(Page->widget(FUNDS), FrameMoney);
    btnUpdate->setFixedSize(UPDATE_BUTTON_SIZE);
    // The tabs place their corner by its size hint, which for a bare button is taller than they are.
    auto* corner = new QWidget;
    Fill(corner, btnUpdate);
    Page->setCornerWidget(corner);
    Q7Container->SetFrameWidth(0);
    Fill(Q7Container, Page);

    connect(Page, &PageControl::OnChange, this, [this] {
        if (Initialized() && GetSelfParams().Config.AutoQuery)
            QueryShownPage();
    });
}

void TFSFrameQueryEx::InitFrame()
{
    TTZPFrameBase::InitFrame();
    OrderQueryWindow = FrameWindow();
    btnUpdate->setVisible(GetSelfParams().Config.UpdateButton);
    FrameQueryWare->ShowFrame();
    FrameQueryOrderEx->ShowFrame();
    FrameMoney->ShowFrame();
    CreateHistoryLists();
    for (TFrameQueryBase* list : findChildren<TFrameQueryBase*>())
        list->ShowMarketPrice = false;
    Page->setCurrentIndex(WARES);
}

void TFSFrameQueryEx::CreateHistoryLists()
{
    for (const HistoryPage& page : HISTORY_PAGES) {
        auto* list = CreateList<TTZPFrameShareQueryBase>(Page->widget(page.index), page.functionCode, {}, page.param);
        if (page.index == UNCONFIRMED)
            list->SetRowAction(
                [list](const GridRow& row) { ConfirmSubscription(*list, row, ConfirmingScreen::Issue); });
        Page->setTabVisible(page.index, GetSelfParams().Config.*page.visible);
    }
}

void TFSFrameQueryEx::QueryShownPage()
{
    if (Page->currentIndex() == FUNDS)
        FrameMoney->QueryMoney();
    else
        QueryShownList(*Page);
}
