#pragma once

#include "screens/framework/base/page_frames.h"
#include "screens/framework/query/today_query_frame.h"

/// The contracts whose goods wait for repayment.
class TVQFrameQueryPay : public TTZPFrameThisQueryBase {
    Q_OBJECT

protected:
    void InitFrame() override;

private:
    void RepayGoods(const GridRow& contract);
};

/// Those contracts, and today's repayments.
class TVQFrameHKGoods : public TVQPageFrameBase {
    Q_OBJECT

public:
    TVQFrameHKGoods();

protected:
    void InitFrame() override;
    void PageChanged() override;

private:
    TVQFrameQueryPay* const FrameQueryPay_;
    TTZPFrameThisQueryBase* const FrameTodayPay_;
};
