#pragma once

#include "screens/framework/base/page_control.h"
#include "screens/framework/query/today_query_frame.h"
#include "screens/trading/orders/cancellation.h"
#include "screens/trading/orders/commit_guard.h"

/// What a query panel shows beside its orders. The frames come from `DesignFrame`.
struct QueryPages {
    struct List {
        TTZPFrameThisQueryBase* frame;
        QString functionCode; ///< Empty for a frame that knows its own.
    };

    List holdings;
    List second;
    QString secondCaption;
    TFrameBase* funds;
    std::function<void()> queryFunds;
    CancelRoute cancels;
    bool offersGroupCancels = true;
};

/// Holdings, deals, open orders and funds, beside the order entry. It follows the orders and their reports.
class TVQFrameQuery : public TTZPFrameBase {
    Q_OBJECT

public:
    TVQFrameQuery();

    /// Asks for the funds page's figures again, when that page is shown.
    void RefreshFunds();

    TTZPFrameThisQueryBase& Holdings() const { return *pages_.holdings.frame; }
    TTZPFrameThisQueryBase& SecondList() const { return *pages_.second.frame; }

    PageControl* const Page;

protected:
    explicit TVQFrameQuery(QueryPages pages);

    void InitFrame() override;
    void HandleMessage(WindowMessage& message) override;

private:
    enum PageIndex { HOLDINGS_PAGE, SECOND_PAGE, ORDERS_PAGE, FUNDS_PAGE };

    TQ7BitBtn* MakeCancelButton(CancelGroup group, const QString& caption);
    bool Shows(PageIndex page) const { return Page->currentIndex() == page; }
    void RefreshPage();
    void CancelCurrent(const GridRow& row);
    void OrderDone(const QString& row);
    void OrderReported(const QString& row);

    QueryPages pages_;
    TTZPFrameThisQueryBase* const orders_;
    CommitGuard guard_;
};
