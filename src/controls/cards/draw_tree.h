#pragma once

#include "controls/cards/draw_tree_options.h"

#include <QTableView>

#include <functional>
#include <vector>

inline constexpr int NO_NODE = -1;

/// A place in a draw tree. A node is a row's position on screen.
struct TreeCell {
    int node = NO_NODE;
    int column = -1;
    QPoint point; ///< From the top left corner of the node.

    bool IsValid() const { return node >= 0 && column >= 0; }
};

/// A view of equally high nodes that holds no data: it draws background, selection, lines and header, and leaves the
/// content of each cell to `paintCell`.
class TVirtualDrawTree : public QTableView {
    Q_OBJECT

public:
    explicit TVirtualDrawTree(QWidget* parent = nullptr);

    const DrawTreeOptions& Options() const { return options_; }
    void SetOptions(const DrawTreeOptions& options);
    const std::vector<DrawTreeColumn>& Columns() const { return columns_; }
    void SetColumns(std::vector<DrawTreeColumn> columns);

    /// Shares the spare width among the columns, leaving room for a scroll bar.
    void FitColumns();

    int NodeCount() const { return model()->rowCount(); }
    void SetNodeCount(int count); ///< Keeps the scroll position and the current node where they still exist.

    int SortColumn() const { return sortColumn_; }
    Qt::SortOrder SortDirection() const { return sortDirection_; }
    void SetSortColumn(int column, Qt::SortOrder direction);

    /// A cell's rectangle, in the co-ordinates of `TreeCell::point`.
    QRect CellRect(int column) const;

    /// The painter's origin is the node's top left corner.
    std::function<void(QPainter& painter, int node, int column)> paintCell;

signals:
    void OnCellMouseMove(const TreeCell& cell);
    void OnCellMouseDown(const TreeCell& cell);
    void OnMouseUp();
    void OnCellClick(const TreeCell& cell); ///< Also beside every cell.
    void OnMouseLeave();
    void OnHeaderClick(int column);

protected:
    bool viewportEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class NodeModel;
    class CellDelegate;

    TreeCell CellAt(const QMouseEvent& event) const;
    void KeepWidthInLimits(int column);

    DrawTreeOptions options_;
    std::vector<DrawTreeColumn> columns_;
    NodeModel* nodes_;
    QTimer* fitTimer_;
    std::optional<TreeCell> pressed_;
    int sortColumn_ = -1;
    Qt::SortOrder sortDirection_ = Qt::AscendingOrder;
};
