#pragma once

#include "screens/framework/base/page_control.h"
#include "screens/framework/query/today_query_frame.h"
#include "screens/trading/orders/cancellation.h"
#include "screens/trading/orders/commit_guard.h"

#include <array>

/// What a query panel shows beside its orders. Each page's frame is made by its `make`, with `DesignFrame`, when the
/// page is first shown or reached, since most of them are never opened in a session.
struct QueryPages {
    struct List {
        std::function<TTZPFrameThisQueryBase*()> make;
        QString functionCode; ///< Empty for a frame that knows its own.
    };

    struct Funds {
        std::function<TFrameBase*()> make;
        std::function<void(TFrameBase&)> query;
    };

    List holdings;
    List second;
    QString secondCaption;
    Funds funds;
    CancelRoute cancels;
    bool offersGroupCancels = true;
};

/// A list page of that frame class and name.
template <std::derived_from<TTZPFrameThisQueryBase> Frame>
QueryPages::List ListPage(const QString& name, const QString& functionCode = {})
{
    return {[name] { return DesignFrame<Frame>(name); }, functionCode};
}

/// A funds page of that frame class and name, whose `QueryMoney` asks for its figures.
template <std::derived_from<TFrameBase> Frame>
QueryPages::Funds FundsPage(const QString& name)
{
    return {[name] { return DesignFrame<Frame>(name); },
            [](TFrameBase& frame) { static_cast<Frame&>(frame).QueryMoney(); }};
}

/// Holdings, deals, open orders and funds, beside the order entry. It follows the orders and their reports.
class TVQFrameQuery : public TTZPFrameBase {
    Q_OBJECT

public:
    TVQFrameQuery();

    /// Asks for the funds page's figures again, when that page is shown.
    void RefreshFunds();

signals:
    /// The funds page asked for its figures by itself: it was opened, or the trader asked for it.
    void OnFundsAsked();

public:
    /// The lists, made and set up on first need.
    TTZPFrameThisQueryBase& Holdings() { return static_cast<TTZPFrameThisQueryBase&>(Built(HOLDINGS_PAGE)); }
    TTZPFrameThisQueryBase& SecondList() { return static_cast<TTZPFrameThisQueryBase&>(Built(SECOND_PAGE)); }

    PageControl* const Page;

protected:
    explicit TVQFrameQuery(QueryPages pages);

    void InitFrame() override;
    void HandleMessage(WindowMessage& message) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum PageIndex { HOLDINGS_PAGE, SECOND_PAGE, ORDERS_PAGE, FUNDS_PAGE, PAGE_COUNT };

    /// The page's frame, made, laid out and, once this frame is set up, set up itself.
    TFrameBase& Built(PageIndex page);
    TTZPFrameThisQueryBase& Orders() { return static_cast<TTZPFrameThisQueryBase&>(Built(ORDERS_PAGE)); }
    void SetUpPage(PageIndex page);

    TQ7BitBtn* MakeCancelButton(CancelGroup group, const QString& caption);
    bool Shows(PageIndex page) const { return Page->currentIndex() == page; }
    void RefreshPage();
    void CancelCurrent(const GridRow& row);
    void OrderDone(const QString& row);
    void OrderReported(const QString& row);

    QueryPages pages_;
    std::array<TFrameBase*, PAGE_COUNT> frames_{};
    CommitGuard guard_;
};
