/*
 * Restates a ware's bars across ex-rights days, so that prices before and after such a day can be
 * compared. TCQCXInfo parses an answer into records by ware and date, then copies them into each
 * ware's TCQCXClass, whose Adjust applies them to one bar at a time. The map's date order carries
 * over into the ware's list, and the binary search in Adjust depends on it.
 */
#include "market/series/cqcx.h"

#include "core/text/delimited_text.h"
#include "market/quotes/base_text.h"
#include "market/quotes/ware_list.h"
#include "platform/text.h"

#include <algorithm>
#include <limits>

namespace {

/// A price after the record's day is (before - `cash`) / `factor`, and a volume is `factor` times as large.
struct Terms {
    double factor;
    double cash;
};

// With base 10, shares 10, price 4 and dividend 5, factor is 2 and cash is 0.5 - 4 = -3.5, so a
// price of 20.5 becomes (20.5 + 3.5) / 2 = 12. A base below 1 gives factor 1 and cash 0, which
// changes nothing.
Terms TermsOf(const CqcxRecord& record)
{
    const double ratio = record.base >= 1 && record.shares >= 1 ? double(record.shares) / record.base : 0;
    const double dividend = record.base >= 1 && record.dividend > 0 ? record.dividend.ToDouble() / record.base : 0;
    return {1 + ratio, dividend - ratio * record.price.ToDouble()};
}

template <typename Change>
void ChangePrices(Bar& bar, Change change)
{
    for (float* price : {&bar.open, &bar.high, &bar.low, &bar.close})
        *price = static_cast<float>(change(*price));
}

Currency Times(Currency volume, double factor)
{
    return Currency::FromDouble(volume.ToDouble() * factor).value_or(0);
}

/// A volume above 0 never rounds to 0.
std::uint32_t WholeVolume(Currency volume)
{
    // The upper bound keeps a large volume from wrapping in the 32-bit result.
    return std::clamp<std::int64_t>((volume + Currency::FromRaw(1)).Round(), volume > 0 ? 1 : 0,
                                    std::numeric_limits<std::uint32_t>::max());
}

std::optional<CqcxRecord> ReadRecord(const FieldList& fields)
{
    const std::optional<int> date = ParseInt(fields.Text("DT"));
    if (!date || !fields.Text("RT").contains(':'))
        return std::nullopt;
    const TextPair ratio = SplitAtText(fields.Text("RT"), ':');
    // "10:3" gives base 10 and shares 3. An unreadable left side counts as 1 and a right one as 0,
    // so a record can still carry its dividend alone.
    return CqcxRecord{.date = *date,
                      .base = ParseInt(ratio.left).value_or(1),
                      .shares = ParseInt(ratio.right).value_or(0),
                      .price = fields.Curr("RP"),
                      .dividend = fields.Curr("ED")};
}

} // namespace

bool TCQCXClass::HasDate(int date) const
{
    return std::ranges::find(records_, date, &CqcxRecord::date) != records_.end();
}

Bar TCQCXClass::Adjust(Bar bar, CqcxAdjustment adjustment) const
{
    if (adjustment.kind == ckNormal || !HasRecords())
        return bar;
    // The first record after the bar's day; one dated that same day counts as already contained in
    // the bar's prices.
    const auto later = std::ranges::upper_bound(records_, DateNumber(bar.time), {}, &CqcxRecord::date);
    Currency volume = bar.volume;
    if (adjustment.kind == ckBefore) {
        // Oldest first, since each step starts from the price that the one before it left. The
        // other branch undoes the records up to the bar's day, newest first.
        for (auto record = later; record != records_.end(); ++record) {
            const Terms terms = TermsOf(*record);
            ChangePrices(bar, [&](double price) { return (price - terms.cash) / terms.factor; });
            volume = Times(volume, terms.factor);
        }
    } else {
        for (auto record = std::make_reverse_iterator(later); record != records_.rend(); ++record) {
            const Terms terms = TermsOf(*record);
            ChangePrices(bar, [&](double price) { return price * terms.factor + terms.cash; });
            volume = Times(volume, 1 / terms.factor);
        }
    }
    if (adjustment.volumes)
        bar.volume = WholeVolume(volume);
    return bar;
}

void TCQCXInfo::ApplyToWares() const
{
    for (int index = 0; index < wares_.GetCount(); ++index) {
        TWareClass& ware = *wares_.GetWare(index);
        // AddRecord only appends, so without this a second answer would double the records.
        ware.cqcx().Clear();
        for (const auto& [date, record] : records_.value(UpperCase(ware.WareKey())))
            ware.cqcx().AddRecord(record);
    }
}

void TCQCXInfo::Parse(const QByteArrayList& packets)
{
    records_.clear();
    for (const QByteArray& text : packets) {
        for (const FieldList& fields : ParseRecords(text)) {
            // A later record for the same ware and date replaces the earlier one, so a date occurs
            // once per ware.
            if (const std::optional<CqcxRecord> record = ReadRecord(fields))
                records_[UpperCase(fields.Text("WID"))][record->date] = *record;
        }
    }
    ApplyToWares();
}
