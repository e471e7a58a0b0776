#pragma once

#include <QHeaderView>

class GridView;

/// A grid's column captions. A click sorts, and the button of a column that may be filtered drops down its values.
class GridHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit GridHeader(GridView& view);

    /// Empty for a column without a filter button.
    QRect FilterButton(int column) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int column) const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Sort(int column);
    void DropDownValues(int column);
    void SetHotColumn(int column);

    GridView& view_;
    int hotColumn_ = -1;
};
