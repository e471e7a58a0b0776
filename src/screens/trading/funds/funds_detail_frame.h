#pragma once

#include "screens/framework/base/frame_container_base.h"

class QTreeWidget;

/// The day's movements of money, by subject.
class TVQFrameMoneyMoreEx : public TTZPFrameBase {
    Q_OBJECT

public:
    TVQFrameMoneyMoreEx();

    /// A failed query leaves the list.
    void QueryFundsDetail();

protected:
    void InitFrame() override;

private:
    QTreeWidget* const lvMoney_;
};
