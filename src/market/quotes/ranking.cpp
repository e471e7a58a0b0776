/*
 * Builds the ranking boards from the current quotes, one board for each entry of the rule table.
 * Each board walks the whole ware list, sorts only as many wares as it may show, and turns them
 * into rows of finished text and colours. Nothing is kept between calls, so the rows show the
 * quotes as `UpdateSort` found them.
 */
#include "market/quotes/ranking.h"

#include "market/chart/draw_color.h"
#include "market/quotes/ware_list.h"
#include "platform/format.h"

#include <algorithm>

namespace {

enum class From { Highest, Lowest };
enum class Shown { Percent, Plain };

struct BoardRule {
    int slot;
    From from;
    Shown shown;
    QColor TDrawColor::*color = nullptr; ///< None goes by the value's sign.
};

// The position is the board number, by which the control also picks a title, so the order here
// must match that of `SortTitle`.
constexpr BoardRule RULES[RANKING_BOARDS] = {
    {QuoteSlot::UpLoseRate, From::Highest, Shown::Percent},
    {QuoteSlot::UpLoseRate, From::Lowest, Shown::Percent},
    {QuoteSlot::VibRate, From::Highest, Shown::Percent, &TDrawColor::RiseColor},
    {QuoteSlot::UpLoseRate5, From::Highest, Shown::Percent},
    {QuoteSlot::UpLoseRate5, From::Lowest, Shown::Percent},
    {QuoteSlot::NumRate, From::Highest, Shown::Plain, &TDrawColor::VolumeColor},
    {QuoteSlot::OrderRate, From::Highest, Shown::Percent, &TDrawColor::EqualColor},
    {QuoteSlot::OrderRate, From::Lowest, Shown::Percent, &TDrawColor::EqualColor},
    {QuoteSlot::ContMoney, From::Highest, Shown::Plain, &TDrawColor::EqualColor},
};

// A price of 0 gets the neutral colour, since against yesterday's close it would look like a fall.
// Percentages from 0 up get a plus: 1.5 becomes "+1.50%", and -0.8 becomes "-0.80%".
RankingRow MakeRow(const TWareClass& ware, const BoardRule& rule)
{
    const Currency price = ware.GetValue(QuoteSlot::NewPrice);
    const Currency value = ware.GetValue(rule.slot);
    const QString text = Format("%.2f", value);
    return {.blockId = ware.BlockID(),
            .wareId = ware.WareID(),
            .priceText = Format(ware.PriceFmtStr(), price),
            .valueText = rule.shown == Shown::Plain ? text : (value >= 0 ? "+" : "") + text + "%",
            .priceColor =
                price == 0 ? DrawColor.EqualColor : DrawColor.Against(price, ware.GetValue(QuoteSlot::YClosePrice)),
            .valueColor = rule.color ? DrawColor.*rule.color : DrawColor.Against(value, Currency())};
}

TSynSortArray Rank(const TWareListClass& wares, const BoardRule& rule, int maxRows)
{
    // The position settles ties, so that equal wares do not change places from one second to the next.
    std::vector<std::pair<Currency, int>> ranked;
    for (int position = 0; position < wares.GetCount(); ++position) {
        const TWareClass& ware = *wares.GetWare(position);
        // Negating lets one ascending sort serve both ends: 3 and 5 at positions 0 and 1 become
        // (-3, 0) and (-5, 1), so position 1 comes first.
        if (!ware.IsExponent())
            ranked.emplace_back(rule.from == From::Highest ? -ware.GetValue(rule.slot) : ware.GetValue(rule.slot),
                                position);
    }
    // A negative `maxRows` gives no rows, and one beyond the wares found gives them all.
    const auto end = ranked.begin() + std::clamp<std::ptrdiff_t>(maxRows, 0, std::ssize(ranked));
    std::ranges::partial_sort(ranked, end);

    TSynSortArray rows;
    for (auto entry = ranked.begin(); entry != end; ++entry)
        rows.push_back(MakeRow(*wares.GetWare(entry->second), rule));
    return rows;
}

} // namespace

RankingBoards TSynthesizeSort::UpdateSort(int maxRows) const
{
    RankingBoards boards;
    for (int board = 0; board < RANKING_BOARDS; ++board)
        boards[board] = Rank(wares_, RULES[board], maxRows);
    return boards;
}
