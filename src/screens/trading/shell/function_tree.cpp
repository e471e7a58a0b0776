#include "screens/trading/shell/function_tree.h"

#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "screens/framework/query/history_query_frame.h"
#include "screens/framework/query/today_query_frame.h"
#include "screens/trading/financing/interior_transfer.h"
#include "screens/trading/orders/quick_order_form.h"

void TVQFrameOrderTree::InitFrame()
{
    TFrameOrderTree::InitFrame();
    TradeType = "VQ";
    SettingsDataSet = FindDataSet("TB_WH_CLIENTMENULIST");
}

void TVQFrameOrderTree::InitTreeSource()
{
    TFrameOrderTree::InitTreeSource();
    const TConfig& config = GetSelfParams().Config;
    if (config.RentEnabled)
        GetGuideLoader().RightsKey += ",RENT";
    if (config.RZRHVisible)
        GetGuideLoader().RightsKey += ",RZFLAG";
}

void TVQFrameOrderTree::FreeQueryFrames()
{
    TFrameOrderTree::FreeQueryFrames();
    FreeAndClear(queryFrame_);
}

void TVQFrameOrderTree::ShowThisQueryFrame(QWidget* panel, const TNodeDate& node)
{
    OpenQueryFrame(DesignFrame<TTZPFrameThisQueryBase>({}), panel, node);
}

void TVQFrameOrderTree::ShowShareQueryFrame(QWidget* panel, const TNodeDate& node)
{
    OpenQueryFrame(DesignFrame<TTZPFrameShareQueryBase>({}), panel, node);
}

void TVQFrameOrderTree::DoNodeAction(int nodeId, const QString&)
{
    if (nodeId == NODE_INTERIOR_TRANSFER)
        ShowInteriorTransfer();
    else if (nodeId == NODE_QUICK_ORDER)
        ShowPopDownOrder();
}

void TVQFrameOrderTree::OpenQueryFrame(TTZPFrameQueryBase* frame, QWidget* panel, const TNodeDate& node)
{
    queryFrame_ = frame;
    frame->Open(panel, node.NodeId);
    frame->SetFunctionCode(node.Param);
    frame->ReloadFrame(node.NodeId);
}
