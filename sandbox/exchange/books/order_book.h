#pragma once

#include "sandbox/exchange/books/wares.h"
#include "sandbox/exchange/feed/feed_quote.h"

#include <span>

namespace exchange {

struct Order {
    std::int64_t serial = 0;
    QString desk;
    QString trader;
    QString ware;
    bool buys = true;
    Currency price; ///< 0 for a market order.
    std::int64_t quantity = 0;
    std::int64_t filled = 0;
    QString note; ///< The desk's own.

    std::int64_t Left() const { return quantity - filled; }
};

/// One way of trading on the common order book, such as spot or financed: what its orders do to the accounts.
/// Any step may refuse, which undoes the whole request.
class Desk {
public:
    virtual ~Desk() = default;

    /// Sets aside what the order needs for `order.Left()`, or gives that back.
    virtual void Reserve(const Order& order) = 0;
    virtual void Release(const Order& order) = 0;

    /// Books a deal. The order is released before it and reserved again after it.
    virtual void Settle(const Order& order, Currency price, std::int64_t quantity) = 0;

    /// The order has been filled in part or whole, or cancelled.
    virtual void Report(const Order& order) = 0;
};

/// Matches by price and then by time; a deal takes the resting order's price. The books have its orders as
/// order_rows(desk, trader, note and the columns of `ORDER_COLUMNS`).
class OrderBook {
public:
    static constexpr char ORDER_COLUMNS[] =
        "serialno, date, time, wareid, warename, buyorsal, price$, num, contnum, nocontnum, status, curprc$, curnum";

    /// The desk of the rest of the market, whose orders cost and report nothing.
    static constexpr char CROWD[] = "crowd";

    struct Observer {
        std::function<void(const QString& ware, Currency price, std::int64_t quantity, bool buyerInitiated)> dealt;
        std::function<void(const QString& ware)> changed;
    };

    OrderBook(Books& books, const Wares& wares, Observer observer);

    void AddDesk(const QString& name, std::unique_ptr<Desk> desk);

    /// Checks, reserves and matches the order, and gives its serial number. What is left of a market order is
    /// cancelled.
    std::int64_t Place(Order order);

    /// Enters an order as it is, for the seed.
    std::int64_t Rest(const Order& order);

    struct Level {
        bool buys = true;
        Currency price;
        std::int64_t quantity = 0;
    };

    struct CrowdBook {
        QString ware;
        std::vector<Level> levels;
    };

    /// Enters the crowd's orders as they are, in the order given, as `Rest` would one by one.
    void RestCrowd(std::span<const CrowdBook> books);

    /// Forgets the crowd's orders in that ware.
    void WithdrawCrowd(const QString& ware);

    // These refuse an order that is not open.
    void Cancel(std::int64_t serial);
    void Fill(std::int64_t serial, std::int64_t quantity); ///< By the crowd, at the order's own price.

    std::vector<Order> OpenOrders(const QString& desk, const QString& trader); ///< Oldest first.
    Row OrderRow(std::int64_t serial);
    FeedBook Depth(const QString& ware);

private:
    std::vector<Order> Load(const QString& condition, Cells arguments);
    Order LoadOpen(std::int64_t serial);
    std::optional<Order> BestMatch(const Order& order);
    void Check(const Order& order, const Ware& ware) const;
    void Execute(Order& order, Currency price, std::int64_t quantity);

    Books& books_;
    const Wares& wares_;
    Observer observer_;
    std::map<QString, std::unique_ptr<Desk>> desks_;
};

} // namespace exchange
