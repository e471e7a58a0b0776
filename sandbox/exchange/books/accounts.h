#pragma once

#include "sandbox/exchange/books/books.h"

namespace exchange {

/// What a movement of money is booked under; the number is its SUBID.
enum class Subject {
    Deposit = 101,
    Withdrawal = 102,
    Purchase = 103,
    Sale = 104,
    Commission = 105,
    ListingFee = 106,
    StampDuty = 107,
    OtherIncome = 108,
    OtherExpense = 109,
    FromFinancing = 110,
    ToFinancing = 111,
    Repayment = 112,
};

/// What frozen money is kept for.
enum class Purpose { Order, Subscription };

struct Holding {
    std::int64_t quantity = 0;
    std::int64_t frozen = 0;
    Currency cost;

    std::int64_t Free() const { return quantity - frozen; }
};

/// The traders' money and goods. Whatever would take more than is free raises a `Refusal`.
class Accounts {
public:
    explicit Accounts(Books& books);

    void Open(const QString& trader, Currency funds);

    Currency Opening(const QString& trader);
    Currency Balance(const QString& trader);
    Currency Available(const QString& trader); ///< The balance less what is frozen.
    Currency Frozen(const QString& trader, Purpose purpose);
    Currency Total(const QString& trader, Subject subject); ///< Negative for money that went out.

    void Credit(const QString& trader, Subject subject, Currency amount);
    void Debit(const QString& trader, Subject subject, Currency amount);
    void Freeze(const QString& trader, Purpose purpose, Currency amount);
    void Unfreeze(const QString& trader, Purpose purpose, Currency amount);

    Holding HoldingOf(const QString& trader, const QString& ware);
    void AddGoods(const QString& trader, const QString& ware, std::int64_t quantity, Currency cost);
    Currency TakeGoods(const QString& trader, const QString& ware, std::int64_t quantity); ///< What they had cost.
    void FreezeGoods(const QString& trader, const QString& ware, std::int64_t quantity);
    void UnfreezeGoods(const QString& trader, const QString& ware, std::int64_t quantity);

private:
    void RequireMoney(const QString& trader, Currency amount);
    Holding RequireGoods(const QString& trader, const QString& ware, std::int64_t quantity);

    Books& books_;
};

/// `amount` times `part` / `whole`, without rounding in between.
Currency Share(Currency amount, std::int64_t part, std::int64_t whole);

} // namespace exchange
