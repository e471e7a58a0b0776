#include "screens/trading/shell/screen_classes.h"

#include "screens/framework/base/screen_registry.h"
#include "screens/trading/contracts/acquisition.h"
#include "screens/trading/contracts/buy_back.h"
#include "screens/trading/contracts/contract_frames.h"
#include "screens/trading/contracts/rent_return.h"
#include "screens/trading/delivery/pick_frames.h"
#include "screens/trading/financing/financing_money_frame.h"
#include "screens/trading/financing/financing_order_frame.h"
#include "screens/trading/financing/financing_queries.h"
#include "screens/trading/funds/funds_detail_frame.h"
#include "screens/trading/funds/hold_total_frame.h"
#include "screens/trading/funds/repayment_frames.h"
#include "screens/trading/issue/campaign_frame.h"
#include "screens/trading/issue/issue_frame.h"
#include "screens/trading/issue/issue_lists.h"
#include "screens/trading/issue/subscription_frames.h"
#include "screens/trading/offers/offer_frames.h"
#include "screens/trading/orders/open_orders_frame.h"
#include "screens/trading/orders/order_frame.h"
#include "screens/trading/orders/parked_order_frame.h"
#include "screens/trading/orders/query_panel.h"
#include "screens/trading/orders/two_panel_frame.h"
#include "screens/trading/settings/full_settings_frame.h"
#include "screens/trading/transfers/transfer_frames.h"

void RegisterScreenClasses()
{
    // Orders
    RegisterClassesOnce<TVQFrameQuery, TVQFramePrepOrder, TVQFrameDownOrder, TVQFrameQueryOrder, TVQFrameDownOrderEx>();

    // Funds and holdings
    RegisterClassesOnce<TVQFrameHKGoods, TVQFrameHoldTotal, TVQFrameMoneyMoreEx>();

    // Delivery and contracts
    RegisterClassesOnce<TVQFramePick, TVQFrameQueryPick, TVQFrameQueryHisPick, TVQFrameQueryGetMoney>();
    RegisterClassesOnce<TVQFrameQueryCont, TVQFrameHoldMore, TVQFrameQueryLose, TVQFrameHisYKQuery>();
    RegisterClassesOnce<TVQFrameBuyBack, TVQFrameSGCommit, TVQFrameRentReturn>();

    // Settings
    RegisterClassesOnce<TVQFrameParamsSet>();

    // Issues and subscriptions
    RegisterClassesOnce<TFSFrameQueryEx, TFSFrameHisSGQuery, TVQFrameSubscribe, TVQFrameRGCommit, TVQFrameCampaign>();

    // Transfers and offers
    RegisterClassesOnce<TVQFrameTradeChange, TVQFrameTradeChangeApply, TVQFrameTradeChangeConfirm>();
    RegisterClassesOnce<TVQFrameOfferQuery, TVQFrameCounterOfferQuery>();

    // Financing
    RegisterClassesOnce<TRZFrameDownOrder, TRZFrameReturnMoney, TRZFrameQueryOrder, TRZFrameHoldMore, TRZFrameMoney>();
}
