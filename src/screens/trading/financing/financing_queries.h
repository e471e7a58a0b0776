#pragma once

#include "screens/trading/orders/open_orders_frame.h"
#include "screens/trading/orders/query_panel.h"

/// The financed holdings, a row for each contract, which can be closed from here.
class TRZFrameHoldMore : public TTZPFrameThisQueryBase {
    Q_OBJECT

public:
    TRZFrameHoldMore();

protected:
    void InitFrame() override;
};

/// The open financing orders, with every way of cancelling them.
class TRZFrameQueryOrder : public TVQFrameQueryOrder {
    Q_OBJECT

public:
    TRZFrameQueryOrder();
};

/// Financed holdings, open orders and funds, beside the financing order entry.
class TRZFrameQuery : public TVQFrameQuery {
    Q_OBJECT

public:
    TRZFrameQuery();
};
