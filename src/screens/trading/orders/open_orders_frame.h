#pragma once

#include "screens/framework/query/today_query_frame.h"
#include "screens/trading/orders/cancellation.h"
#include "screens/trading/orders/commit_guard.h"

class TQ7Edit;

/// Cancels the order of one of the list's rows, which then leaves the list.
///
/// The guard makes a double click one cancel: its second half would land on the row that has moved up.
void CancelListedOrder(TTZPFrameThisQueryBase& list, const GridRow& row, const CancelRoute& route, CommitGuard& guard);

/// The open orders, with every way of cancelling them.
class TVQFrameQueryOrder : public TTZPFrameThisQueryBase {
    Q_OBJECT

public:
    explicit TVQFrameQueryOrder(const CancelRoute& route = SPOT_CANCELS);

protected:
    void InitFrame() override;
    void CellDblClick(const QString& field) override;
    void QueryClick() override;

private:
    void CancelCurrent();
    void CancelChecked();
    void CancelByKind(CancelGroup group);
    void FilterByWare();

    CancelRoute route_;
    CommitGuard guard_;
    TQ7Edit* edtWareID_;
};
