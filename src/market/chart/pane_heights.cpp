/*
 * Divides the chart's height among its panes, in whole pixels that add up to the total. Reset and
 * MoveBoundary store each pane's share, and Resize works from those shares and not from the last
 * heights, so rounding does not build up.
 */
#include "market/chart/pane_heights.h"

#include <numeric>

namespace {

constexpr int MIN_DRAGGED_HEIGHT = 21;

} // namespace

void PaneHeights::Reset(int count, int total)
{
    heights_.assign(count, 0);
    ratios_.clear();
    if (total < 1)
        return;
    // For 3 panes and a total of 403 this gives 100 each; the first becomes 200 and the last takes
    // the 3 left over.
    heights_.assign(count, total / (count + 1));
    heights_.front() *= 2;
    heights_.back() += total - Top(count);
    KeepRatios();
}

void PaneHeights::Resize(int total)
{
    if (ratios_.empty())
        return Reset(Count(), total);
    for (int pane = 0; pane < Count(); ++pane)
        heights_[pane] = static_cast<int>(total * ratios_[pane]);
    // Shares are cut to whole pixels, and the main pane takes up the difference.
    heights_.front() += total - Top(Count());
}

bool PaneHeights::MoveBoundary(int pane, int distance)
{
    // `pane` must be at least 1, as the one above it changes too.
    if (heights_[pane - 1] + distance < MIN_DRAGGED_HEIGHT || heights_[pane] - distance < MIN_DRAGGED_HEIGHT)
        return false;
    heights_[pane - 1] += distance;
    heights_[pane] -= distance;
    KeepRatios();
    return true;
}

int PaneHeights::Top(int pane) const
{
    return std::accumulate(heights_.begin(), heights_.begin() + pane, 0);
}

std::optional<int> PaneHeights::BoundaryAt(int y) const
{
    for (int pane = 1; pane < Count(); ++pane) {
        if (y == Top(pane) - 1 || y == Top(pane))
            return pane;
    }
    return std::nullopt;
}

void PaneHeights::KeepRatios()
{
    const double total = Top(Count());
    ratios_.clear();
    for (const int height : heights_)
        ratios_.push_back(height / total);
}
