#pragma once

#include "platform/currency.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

class TMarketManageClass;
class TWareClass;
struct WareProperty;

enum class ListKind { OneBlock, AllWares, Custom };

/// Sums over the listed wares that are not indexes.
struct ListTotals {
    std::int64_t volume = 0;
    Currency amount;
    std::int64_t holding = 0;

    bool operator==(const ListTotals&) const = default;
};

struct WareRef {
    QString blockId;
    QString wareId;

    bool operator==(const WareRef&) const = default;
};

/// The current list: the wares of the quote grid in their display order, and their totals. Every change of its rows
/// ends with the manager's `OnBlockEndUpdate`.
class TBlockClass {
public:
    explicit TBlockClass(TMarketManageClass& manager)
        : manager_(manager)
    {
    }
    Q_DISABLE_COPY_MOVE(TBlockClass)

    /// Says what the list stands for, and so which newly listed wares join it.
    void SetKind(ListKind kind, const QString& blockId = {});
    ListKind Kind() const { return kind_; }
    const QString& BlockID() const { return blockId_; }

    /// A key without a ware is kept for `GetWareListText`, but gets no row.
    void SetWareList(const QStringList& keys);
    void AddWare(const QString& blockId, const QString& wareId);
    void Clear();

    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    int GetCount() const { return static_cast<int>(entries_.size()); }

    /// None during an update and outside the list.
    TWareClass* GetWare(int row) const;

    /// The ware's display row, or -1.
    int RowOf(const TWareClass* ware) const;

    // The neighbours in display order, wrapping at the ends. None for an empty list and during an update.
    std::optional<WareRef> GetNextWare(const QString& key) const;
    std::optional<WareRef> GetPrevWare(const QString& key) const;

    QString GetWareListText() const { return keys_.join(','); }

    /// Sorts ascending by a new property, and turns the order round for the same one.
    void SortBy(const QString& name);
    void SetSortDesc(bool descending);

    /// Sorts again when the ware's value of the sort property has changed; during a push, once at its end.
    void CheckSort(const TWareClass* ware);

    /// Whether a newly listed ware of that block belongs here.
    bool Admits(const QString& blockId) const;

    const ListTotals& Totals() const { return totals_; }
    void MoveTotals(const ListTotals& difference)
    {
        totals_.volume += difference.volume;
        totals_.amount += difference.amount;
        totals_.holding += difference.holding;
    }
    void CalcTotals();

private:
    friend class SortHold;

    /// A text is kept in code page bytes, whose order is that of pinyin.
    using SortValue = std::variant<Currency, QByteArray>;

    struct Entry {
        TWareClass* ware;
        int row;
        SortValue sortValue;
    };

    void Append(TWareClass& ware);
    void RemoveRows();
    SortValue SortValueOf(const TWareClass& ware) const;
    void Sort();
    bool Reorder();
    std::optional<WareRef> RefAt(int row) const;

    TMarketManageClass& manager_;
    ListKind kind_ = ListKind::OneBlock;
    QString blockId_;
    QStringList keys_;
    std::vector<Entry> entries_;              ///< In the order of the keys.
    std::vector<int> order_;                  ///< The entry of each display row.
    QHash<const TWareClass*, int> positions_; ///< Each ware's entry.
    ListTotals totals_;
    int updateCount_ = 0;

    QString sortName_;
    const WareProperty* sortProperty_ = nullptr;
    bool descending_ = false;
    int sortHolds_ = 0;
    bool sortNeeded_ = false;
};

/// While it lives the list only notes that it needs sorting, and its rows stay readable.
class SortHold {
public:
    explicit SortHold(TBlockClass& list);
    ~SortHold();
    Q_DISABLE_COPY_MOVE(SortHold)

private:
    TBlockClass& list_;
};
