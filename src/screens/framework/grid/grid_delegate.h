#pragma once

#include <QAbstractItemDelegate>

class GridView;
struct CellStyle;

/// Paints a grid's cells and the lines between them.
class GridDelegate : public QAbstractItemDelegate {
public:
    explicit GridDelegate(GridView& view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    /// The style that marks the current row; none for other rows and while the mark is hidden.
    const CellStyle* Highlight(const QModelIndex& index) const;
    bool HasFocusRect(const QModelIndex& index) const;

    const GridView& view_;
};
