#pragma once

// What an order starts with and what it must satisfy.

#include "core/session/wares.h"
#include "core/settings/config_ex.h"
#include "core/text/field_list.h"
#include "screens/trading/orders/order.h"

#include <optional>

inline constexpr int QUOTE_LEVELS = 5;

// The stored price kinds; 1 to 5 are that level of the other side.
inline constexpr int PRICE_KIND_NONE = 0;
inline constexpr int PRICE_KIND_LIMIT = 6;

// The stored quantity kinds; 1 to 6 are that fraction of the most, and the trader's own ratios follow.
inline constexpr int NUM_KIND_NONE = 0;
inline constexpr int NUM_KIND_FIRST_CUSTOM = 7;

/// The answer to a ware query. Without one, every figure is 0.
struct WareFigures {
    FieldList answer;

    Currency LimitUp() const { return answer.Curr("LIMITUP"); }
    Currency LimitDown() const { return answer.Curr("LIMITDOWN"); }
    Currency Tick() const { return answer.Curr("MINPRICE"); }
    Currency Money() const { return answer.Curr("ENABLEMONEY"); }
    Currency NewPrice() const; ///< Yesterday's close before the day's first deal.
};

struct Commission {
    enum class Type { PerUnit, Rate };

    Type type;
    Currency value;
};

/// The most that `funds` can buy, in units, cut down to whole lots. None when that cannot be told.
std::optional<std::int64_t> MaxBuyQuantity(Currency funds, Currency price, const Commission& fee, std::int64_t lot);

/// The same on a listed ware's terms, at `price` or, when that is not above 0, at the new price.
std::optional<std::int64_t> CalcMaxNum(const QString& wareId, const WareFigures& figures, Currency price);

/// The share of `most` that a quantity kind other than `NUM_KIND_NONE` stands for.
std::int64_t RatioQuantity(int kind, std::int64_t most, const QList<TLockNumRcd>& ratios);

// The price that a price kind stands for, from a ware query or from a pushed quote. None when it stands for none.
std::optional<Currency> LockedPrice(int kind, Side side, const WareFigures& figures);
std::optional<Currency> PushedPrice(int kind, Side side, const FieldList& quote, const WareFigures& figures);

/// The wares that the trader wants offered, in the order of the ware list.
std::vector<const TWareInfoRcd*> AllowedWares();

/// The answer field with the most that the exchange allows on that side.
QString MaxNumField(Side side);

// The side's settings.
int& DefaultPriceKind(Side side);
int& DefaultNumKind(Side side);

/// Numbered as the setting OrderInterfaceKind numbers them.
enum class OrderField { Ware, Price, Quantity };

struct OrderFault {
    OrderField field;
    QString text;
};

/// The first thing that is wrong with the order.
std::optional<OrderFault> CheckOrder(const Order& order, const WareFigures& figures);
