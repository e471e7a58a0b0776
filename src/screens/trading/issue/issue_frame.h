#pragma once

#include "screens/framework/base/frame_container_base.h"
#include "screens/framework/base/page_control.h"

class TFSFrameQueryOrderEx;
class TFSFrameQueryWare;
class TVQFrameMoneyEx;

/// The issue screen: the wares on issue, today's purchase orders, the lots drawn, the subscriptions and the funds.
class TFSFrameQueryEx : public TTZPFrameBase {
    Q_OBJECT

public:
    TFSFrameQueryEx();

protected:
    void InitFrame() override;

private:
    void CreateHistoryLists();
    void QueryShownPage();

    PageControl* const Page;
    TQ7BitBtn* const btnUpdate;
    TFSFrameQueryWare* const FrameQueryWare;
    TFSFrameQueryOrderEx* const FrameQueryOrderEx;
    TVQFrameMoneyEx* const FrameMoney;
};
