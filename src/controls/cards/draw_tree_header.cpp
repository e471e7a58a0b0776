#include "controls/cards/draw_tree_header.h"

#include "controls/cards/draw_tree.h"
#include "controls/drawing/frames.h"
#include "controls/drawing/widget_look.h"

#include <QPainter>

namespace {

constexpr int SORT_MARK_SIZE = 16;

/// A triangle inside the square of `SORT_MARK_SIZE` at `origin`.
void PaintSortMark(QPainter& painter, QPoint origin, Qt::SortOrder direction, const DrawTreeOptions& options)
{
    const auto line = [&](QPoint from, QPoint to, Color color) {
        painter.setPen(ToQColor(color));
        painter.drawLine(origin + from, origin + to);
    };
    if (direction == Qt::DescendingOrder) {
        FillRect(painter, QRect(6, 5, 5, 4).translated(origin), options.sortGlyphColor);
        line({8, 9}, {8, 10}, options.sortGlyphColor);
        line({4, 4}, {11, 4}, options.sortGlyphLine1);
        line({4, 4}, {7, 10}, options.sortGlyphLine1);
        line({12, 4}, {8, 11}, options.sortGlyphLine2);
    } else {
        FillRect(painter, QRect(6, 7, 5, 4).translated(origin), options.sortGlyphColor);
        line({8, 5}, {8, 6}, options.sortGlyphColor);
        line({8, 4}, {4, 11}, options.sortGlyphLine1);
        line({4, 11}, {11, 11}, options.sortGlyphLine2);
        line({12, 11}, {8, 4}, options.sortGlyphLine2);
    }
}

} // namespace

DrawTreeHeader::DrawTreeHeader(TVirtualDrawTree* tree)
    : QHeaderView(Qt::Horizontal, tree)
    , tree_(tree)
{
    setSectionsClickable(true);
    setMinimumSectionSize(0);
}

void DrawTreeHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setFont(tree_->Options().headerFont.ToQFont());
    PaintBackground(painter, viewport()->rect());
    for (int column = 0; column < count(); ++column)
        PaintColumn(painter, {sectionViewportPosition(column), 0, sectionSize(column), height()}, column);
}

void DrawTreeHeader::PaintBackground(QPainter& painter, const QRect& rect) const
{
    const DrawTreeOptions& options = tree_->Options();
    FillRect(painter, rect, options.headerColor);
    if (options.useGradients)
        PaintGradientBasic(painter, rect, options.gradientDirection, options.gradientColorStart,
                           options.gradientColorStop);
    if (options.showGridHeaderLine)
        DrawBorderSides(painter, rect, options.gridLineVColor, sdRight | sdBottom);
}

void DrawTreeHeader::PaintColumn(QPainter& painter, const QRect& rect, int column) const
{
    const DrawTreeOptions& options = tree_->Options();
    const DrawTreeColumn& described = tree_->Columns()[column];
    const bool sorted = column == tree_->SortColumn();
    PaintBackground(painter, rect);

    QRect area = rect.adjusted(described.margin, 0, -described.margin, 0);
    if (sorted) {
        area.setWidth(area.width() - SORT_MARK_SIZE);
        PaintSortMark(painter, {area.x() + area.width(), (rect.height() - SORT_MARK_SIZE) / 2}, tree_->SortDirection(),
                      options);
    }
    DrawText(painter, area, described.alignment.toInt() | Qt::AlignVCenter | Qt::TextSingleLine, described.text,
             options.headerFont.color);
}
