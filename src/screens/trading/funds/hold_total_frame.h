#pragma once

#include "screens/framework/query/today_query_frame.h"

/// The trader's holdings, one row for each ware.
class TVQFrameHoldTotal : public TTZPFrameThisQueryBase {
    Q_OBJECT

public:
    TVQFrameHoldTotal();

protected:
    void InitFrame() override;

private:
    void OpenPickUp(const GridRow& row);
};
