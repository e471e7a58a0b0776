/*
 * Keeps the listed wares in key order in entries_ and sorts only an index over them. order_ leads
 * from a display row to its entry, the entry's row leads back, and positions_ finds the entry of a
 * ware; the three must agree whenever no update is running. Changes of the rows run between
 * BeginUpdate and EndUpdate, which sorts and signals once. A sort that an update or a SortHold
 * forbids is noted in sortNeeded_ and made up for at the end.
 */
#include "market/quotes/current_list.h"

#include "market/quotes/market_manager.h"
#include "market/quotes/ware_property.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/text.h"

#include <algorithm>
#include <numeric>

void TBlockClass::SetKind(ListKind kind, const QString& blockId)
{
    kind_ = kind;
    blockId_ = blockId;
}

void TBlockClass::SetWareList(const QStringList& keys)
{
    BeginUpdate();
    RemoveRows();
    keys_ = keys;
    for (const QString& key : keys) {
        if (TWareClass* ware = manager_.WareList().FindWare(key))
            Append(*ware);
    }
    // CalcTotals does nothing during an update, so it has to follow EndUpdate. Inside a caller's
    // own update the totals need another call after the last EndUpdate.
    EndUpdate();
    CalcTotals();
}

void TBlockClass::AddWare(const QString& blockId, const QString& wareId)
{
    TWareClass* ware = manager_.WareList().FindWare(blockId + wareId);
    if (!ware || positions_.contains(ware))
        return;
    BeginUpdate();
    keys_.append(blockId + wareId);
    Append(*ware);
    EndUpdate();
    CalcTotals();
}

void TBlockClass::Clear()
{
    BeginUpdate();
    RemoveRows();
    keys_.clear();
    EndUpdate();
}

void TBlockClass::EndUpdate()
{
    // An EndUpdate without a BeginUpdate is ignored, and of nested ones only the outermost goes
    // on.
    if (updateCount_ == 0 || --updateCount_ > 0)
        return;
    if (sortNeeded_)
        Reorder();
    emit manager_.OnBlockEndUpdate();
}

TWareClass* TBlockClass::GetWare(int row) const
{
    return updateCount_ == 0 && row >= 0 && row < GetCount() ? entries_[order_[row]].ware : nullptr;
}

int TBlockClass::RowOf(const TWareClass* ware) const
{
    const int position = positions_.value(ware, -1);
    return position >= 0 ? entries_[position].row : -1;
}

std::optional<WareRef> TBlockClass::GetNextWare(const QString& key) const
{
    // An unlisted ware has row -1, so the search starts at row 0. With three rows, row 2 gives 3,
    // which wraps to 0.
    const int next = RowOf(manager_.WareList().FindWare(key)) + 1;
    return RefAt(next < GetCount() ? next : 0);
}

std::optional<WareRef> TBlockClass::GetPrevWare(const QString& key) const
{
    const int row = RowOf(manager_.WareList().FindWare(key));
    // Row 0 and an unlisted ware both lead to the last row. An empty list gives -1, which GetWare
    // turns into none.
    return RefAt((row > 0 ? row : GetCount()) - 1);
}

void TBlockClass::SortBy(const QString& name)
{
    // The comparison needs the old sortName_, so it comes before the assignment.
    descending_ = name == sortName_ && !descending_;
    sortName_ = name;
    sortProperty_ = FindWareProperty(name);
    Sort();
}

void TBlockClass::SetSortDesc(bool descending)
{
    if (std::exchange(descending_, descending) != descending)
        Sort();
}

void TBlockClass::CheckSort(const TWareClass* ware)
{
    // A pending sort reads all values afresh, so there is nothing to compare.
    if (!sortProperty_ || sortNeeded_)
        return;
    const int position = positions_.value(ware, -1);
    if (position >= 0 && entries_[position].sortValue != SortValueOf(*ware))
        Sort();
}

bool TBlockClass::Admits(const QString& blockId) const
{
    if (kind_ == ListKind::OneBlock)
        return SameText(blockId, blockId_);
    return kind_ == ListKind::AllWares && manager_.FilterAdmits(blockId);
}

void TBlockClass::CalcTotals()
{
    // The outcome would be outdated by the end of the update.
    if (updateCount_ > 0)
        return;
    totals_ = {};
    for (const Entry& entry : entries_) {
        const QuoteValues& values = entry.ware->Values();
        if (!entry.ware->IsExponent())
            MoveTotals(
                {values[QuoteSlot::ContNum].Round(), values[QuoteSlot::ContMoney], values[QuoteSlot::HoldNum].Round()});
    }
    emit manager_.OnBlockListChange();
}

void TBlockClass::Append(TWareClass& ware)
{
    const int position = GetCount();
    // The row is provisional until Reorder. It already agrees with order_, so Reorder may leave
    // the rows alone when the order turns out the same.
    entries_.push_back({.ware = &ware, .row = position});
    order_.push_back(position);
    positions_.insert(&ware, position);
    ware.SetIsBlock(true);
    sortNeeded_ = true;
}

void TBlockClass::RemoveRows()
{
    // The wares are still reached through the entries here, so their flags are reset before the
    // entries go.
    for (const Entry& entry : entries_)
        entry.ware->SetIsBlock(false);
    entries_.clear();
    order_.clear();
    positions_.clear();
    totals_ = {};
}

TBlockClass::SortValue TBlockClass::SortValueOf(const TWareClass& ware) const
{
    // With no property all values are equal, and the stable sort yields the order of the keys.
    if (!sortProperty_)
        return {};
    const Value value = sortProperty_->Get(ware);
    if (const auto* text = std::get_if<QString>(&value.Data()))
        return ToCodePage(*text);
    return value.AsCurrency();
}

void TBlockClass::Sort()
{
    sortNeeded_ = true;
    if (updateCount_ == 0 && sortHolds_ == 0 && Reorder())
        emit manager_.OnBlockEndUpdate();
}

/// Whether the order has changed. Wares with equal values stay in the order of their keys.
bool TBlockClass::Reorder()
{
    sortNeeded_ = false;
    // These values are also what CheckSort compares with later, so they are renewed even if the
    // order stays.
    for (Entry& entry : entries_)
        entry.sortValue = SortValueOf(*entry.ware);

    std::vector<int> order(entries_.size());
    std::iota(order.begin(), order.end(), 0);
    // Descending swaps the operands instead of reversing the result, which keeps equal wares in
    // key order. The values 5, 7, 5 give the entries 0, 2, 1 ascending and 1, 0, 2 descending.
    std::ranges::stable_sort(order, [this](int left, int right) {
        return entries_[descending_ ? right : left].sortValue < entries_[descending_ ? left : right].sortValue;
    });
    if (order == order_)
        return false;

    order_ = std::move(order);
    for (int row = 0; row < GetCount(); ++row)
        entries_[order_[row]].row = row;
    return true;
}

std::optional<WareRef> TBlockClass::RefAt(int row) const
{
    const TWareClass* ware = GetWare(row);
    return ware ? std::optional(WareRef{ware->BlockID(), ware->WareID()}) : std::nullopt;
}

SortHold::SortHold(TBlockClass& list)
    : list_(list)
{
    // Holds are counted, so they may nest; the last one to end does the sorting.
    ++list_.sortHolds_;
}

SortHold::~SortHold()
{
    // A destructor must not throw; the list then stays unsorted until its next change.
    if (--list_.sortHolds_ == 0 && list_.sortNeeded_)
        Guarded([this] { list_.Sort(); });
}
