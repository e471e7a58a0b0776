#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <vector>

class TWareListClass;

inline constexpr int RANKING_BOARDS = 9;

/// A row names its ware by ids, so it stays valid when the ware is dropped.
struct RankingRow {
    QString blockId;
    QString wareId;
    QString priceText;
    QString valueText;
    QColor priceColor;
    QColor valueColor;
};

using TSynSortArray = std::vector<RankingRow>;
using RankingBoards = std::array<TSynSortArray, RANKING_BOARDS>;

/// The composite ranking: gainers, losers, range, five-minute gainers and losers, volume ratio, order imbalance at
/// both ends, and amount.
class TSynthesizeSort {
public:
    explicit TSynthesizeSort(const TWareListClass& wares)
        : wares_(wares)
    {
    }

    /// The first `maxRows` rows of each board, from the wares that are not indexes.
    RankingBoards UpdateSort(int maxRows) const;

private:
    const TWareListClass& wares_;
};
