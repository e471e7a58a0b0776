#pragma once

// Cancelling orders. Rows are copies: reports keep changing the grids while a box is open.

#include "core/requests/unknown_outcomes.h"
#include "core/text/field_list.h"

#include <functional>
#include <vector>

/// Where a kind of order is listed and how it is cancelled.
struct CancelRoute {
    const char* functionCode; ///< The list of open orders.
    const char* singleProtocol;
    const char* groupProtocol;
    const char* dateField;
};

inline constexpr CancelRoute SPOT_CANCELS{"QueryNoCont", "PL_Repeal", "PL_RepealEx", "DATE"};

/// Numbered as the exchange's FLAG.
enum class CancelGroup { All = 1, Buys, Sales, Last, OneWare };

// Each asks, sends and reports, and answers true when the exchange has cancelled.
bool CancelOrder(const CancelRoute& route, const FieldList& order);
bool CancelOrders(const CancelRoute& route, CancelGroup group, const QString& wareId = {});

/// Asks once and cancels the orders one by one; `cancelled` hears of each that has gone. Gives a line for each order.
/// An order whose outcome is lost stops the rest, is told as unknown, and `catchUp` runs.
QStringList CancelEach(const CancelRoute& route, const std::vector<FieldList>& orders,
                       const std::function<void(const FieldList&)>& cancelled, CatchUp catchUp = {});
