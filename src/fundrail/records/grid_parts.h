#pragma once

// What paints a record grid: its titles, its cells and its totals.

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace fundrail {

class TFormatDBGrid;

class GridTitles : public QHeaderView {
public:
    explicit GridTitles(TFormatDBGrid* grid);

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int column) const override;

private:
    const TFormatDBGrid& grid_;
};

class GridCellDelegate : public QStyledItemDelegate {
public:
    explicit GridCellDelegate(TFormatDBGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const TFormatDBGrid& grid_;
    QIcon buttonGlyph_;
};

/// The row of totals, between the cells and the horizontal scroll bar. It scrolls with the cells.
class GridFooter : public QWidget {
public:
    explicit GridFooter(TFormatDBGrid* grid);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TFormatDBGrid& grid_;
};

} // namespace fundrail
