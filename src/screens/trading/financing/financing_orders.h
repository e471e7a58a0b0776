#pragma once

// The kinds of financing order, and what is sent for each.

#include "screens/trading/orders/order_routine.h"

/// The financing tree's nodes that the order screen stands for.
enum FinancingNode {
    NODE_BUY_ON_LOAN = 1,
    NODE_SELL_BORROWED,
    NODE_BUY_TO_RETURN,
    NODE_SELL_TO_REPAY,
    NODE_REPAY_CASH
};

struct FinancingKind {
    int node;
    int opposite; ///< 0 for none.
    Side side;
    const char* caption;
    const char* protocol;
    const char* openFlat;
    const char* availableField; ///< Of the ware query; none leaves the entry panel's own figure.

    bool IsCash() const { return node == NODE_REPAY_CASH; }
};

/// None for another node.
const FinancingKind* FindFinancingKind(int node);

/// The kind that closes a holding of that BUYORSAL.
const FinancingKind& ClosingKind(const QString& holdingSide);

/// `caption` is the kind as the trader sees it named.
OrderTicket FinancingTicket(const FinancingKind& kind, const Order& order, const QString& caption);
