#pragma once

#include <cstdint>

namespace exchange {

/// The command words and push codes of the "Trade" service's spot market.
enum Command : std::uint16_t {
    LOGIN = 0x0001,
    TRADE_TIME = 0x1201,
    QUERY_WARE = 0x1202,
    LIMIT_ORDER = 0x1210,
    MARKET_ORDER = 0x1211,
    CANCEL_ORDER = 0x1212,
    CANCEL_ORDERS = 0x1213,
    REPAY = 0x1214,
    QUERY_MONEY = 0x1220,
    QUERY_MONEY_SUMMARY = 0x1221,
    QUERY_MOVEMENTS = 0x1222,
    QUERY_HOLDINGS = 0x1230,
    QUERY_DEAL_TOTALS = 0x1231,
    QUERY_OPEN_ORDERS = 0x1232,
    QUERY_LOANS = 0x1233,
    QUERY_REPAYMENTS = 0x1234,
    QUERY_ORDERS = 0x1235,
    ORDER_REPORT = 0x1255,
    MONEY_REPORT = 0x1256,
};

} // namespace exchange
