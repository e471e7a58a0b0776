#pragma once

#include "sandbox/exchange/books/books.h"
#include "sandbox/exchange/feed/ware_table.h"

namespace exchange {

/// A ware with the terms on which it is traded.
struct Ware : SeedWare {
    QString kindId;
    int depth = 5;
    std::int64_t lot = 1;
    bool commissionIsRate = true; ///< Else an amount for each unit.
    Currency commission;
    Currency freightRate; ///< For each unit that is mailed.
    Currency limitUp;
    Currency limitDown;

    Currency Fee(Currency price, std::int64_t quantity) const;  ///< Cut down to whole hundredths.
    Currency Cost(Currency price, std::int64_t quantity) const; ///< With the fee.
    QString PriceText(Currency price) const;
};

/// The wares that can be traded. The books know them as the table wares(wareid, warename, unitname).
class Wares {
public:
    Wares(Books& books, const std::vector<SeedBlock>& blocks, const std::vector<SeedWare>& seed);

    const std::vector<Ware>& All() const { return wares_; }
    const Ware* Find(const QString& id) const; ///< Without regard to case.
    const Ware& Get(const QString& id) const;  ///< Refuses an unknown one.

    // The resource tables.
    DataSet KindTable() const;
    DataSet WareTable() const;

private:
    std::vector<Ware> wares_;
    QHash<QString, std::size_t> positions_;
};

} // namespace exchange
