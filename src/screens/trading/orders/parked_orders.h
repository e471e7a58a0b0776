#pragma once

// Orders that are kept in today's local list until the trader sends them. Changing the list can raise an `Error`.

#include "screens/trading/orders/order.h"

#include <QStringList>

void ParkOrder(const Order& order);

/// Asks, and sends the orders of these keys one by one. Gives a line for each.
QStringList SendParkedOrders(const QStringList& keys);

/// Asks, and answers true when they are gone.
bool DeleteParkedOrders(const QStringList& keys);
