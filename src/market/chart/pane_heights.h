#pragma once

#include <optional>
#include <vector>

inline constexpr int MAX_PANES = 10;

/// How the shown panes share the chart's height.
class PaneHeights {
public:
    /// The default layout: the main pane is twice as high as each of the others.
    void Reset(int count, int total);

    /// Keeps the panes' shares.
    void Resize(int total);

    /// Moves the top of `pane` down, unless that leaves it or the pane above too low.
    bool MoveBoundary(int pane, int distance);

    int Count() const { return static_cast<int>(heights_.size()); }
    int Height(int pane) const { return heights_.at(pane); }
    int Top(int pane) const;

    /// The pane at whose top the row `y` is a boundary.
    std::optional<int> BoundaryAt(int y) const;

private:
    void KeepRatios();

    std::vector<int> heights_;
    std::vector<double> ratios_; ///< Empty until there has been a height to share.
};
