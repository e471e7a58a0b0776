#pragma once

#include "screens/framework/base/flat_panel.h"

class QLabel;
class QScrollBar;
class QTimer;
class TQ7FlatTabSet;

/// The market pane's bottom line: the block tabs, the list's totals, the switch for the order pane, and the quote
/// grid's horizontal scroll bar.
class MarketStatusBar : public FlatPanel {
public:
    explicit MarketStatusBar(QScrollBar* scrollBar);

    /// After the general theme pass.
    void ApplyTheme();
    /// While the order pane is hidden, the switch offers to show it and blinks.
    void ShowOrderPaneState(bool shown);
    bool OffersToHideOrders() const;

    TQ7FlatTabSet* const TabSetBK;
    QLabel* const lblSum;
    FlatPanel* const pnlOrder;
    QLabel* const lblOrder;
    FlatPanel* const pnlScroll;

private:
    void Blink();

    QTimer* const blinkTimer_;
};
