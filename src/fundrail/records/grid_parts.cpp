/*
 * Paints the three bands of a record grid: titles, cells and totals. Each part holds a reference
 * to its grid and reads the parameters and records anew when it paints, so a change shows with the
 * next repaint. Cells come from the shared builders, are then adapted to focus, selection and the
 * grid's right edge, and get their lines last, because drawing a cell fills its whole rectangle.
 */
#include "fundrail/records/grid_parts.h"

#include "controls/drawing/arrows.h"
#include "controls/drawing/frames.h"
#include "fundrail/records/format_db_grid.h"
#include "fundrail/records/grid_cell.h"
#include "platform/files.h"

#include <QMouseEvent>
#include <QPainter>

namespace fundrail {

namespace {

constexpr int SORT_MARK_WIDTH = 10;

/// The colours of [GridParam] when it asks for them, and otherwise the usual highlight.
void ApplyRowColors(GridCell& cell, const TFormatDBGrid& grid, const QModelIndex& index)
{
    const TGridParam& param = grid.gridParam;
    const QModelIndex current = grid.currentIndex();
    // Without the flag, only the current row differs from the colours that `DataCell` chose.
    if (!param.changeDataColorFlag) {
        if (index.row() == current.row()) {
            cell.color = clHighlight;
            cell.font.color = clHighlightText;
        }
    } else if (grid.Records().IsRowChecked(index.row())) {
        // A checked row keeps this colour even when it is the current one.
        cell.color = param.checkedColor;
    } else if (index.row() == current.row()) {
        // The current cell stands out from its row only while cells, not whole rows, are selected.
        cell.color = index == current && !param.rowSelectFlag ? param.focusColColor : param.selectColor;
    } else {
        // Rows count from 0, so the first row on the screen has index 0 and takes `oldColor`.
        cell.color = index.row() % 2 == 0 ? param.oldColor : param.evenColor;
    }
}

void DrawCheckBox(QPainter& painter, const QWidget& grid, const QRect& rect, bool checked)
{
    QStyleOptionButton box;
    box.palette = grid.palette();
    box.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    // The width of the style's indicator serves for both sides, which gives a square in the middle
    // of the cell.
    const int side = grid.style()->pixelMetric(QStyle::PM_IndicatorWidth);
    box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {side, side}, rect);
    grid.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter);
}

void DrawEditButton(QPainter& painter, const QWidget& grid, const QRect& rect, const QIcon& glyph)
{
    QStyleOptionButton button;
    button.palette = grid.palette();
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    button.rect = rect;
    button.icon = glyph;
    // A glyph larger than the cell is reduced, but a smaller one is not enlarged.
    button.iconSize = glyph.actualSize(rect.size());
    grid.style()->drawControl(QStyle::CE_PushButton, &button, &painter);
}

} // namespace

GridTitles::GridTitles(TFormatDBGrid* grid)
    : QHeaderView(Qt::Horizontal, grid)
    , grid_(*grid)
{
    // Lets a column be as narrow as 0 pixels; the style's own minimum would keep it open.
    setMinimumSectionSize(0);
    // No column is sorted at first, and as no column has the index -1, no arrow is drawn.
    setSortIndicator(-1, Qt::AscendingOrder);
}

QSize GridTitles::sizeHint() const
{
    // Only the height matters to a horizontal header, whose width follows from the grid.
    return {0, grid_.gridParam.header.height};
}

void GridTitles::mousePressEvent(QMouseEvent* event)
{
    const int column = logicalIndexAt(event->position().toPoint());
    // Decided anew at each press, before the base class handles it, so that a press on a check
    // box, spacer or button column does not count as a click on its title. Beyond the last column
    // the index is -1, which must not reach `Columns()`.
    setSectionsClickable(column >= 0 && grid_.Records().Columns()[column].HasTitleButton());
    QHeaderView::mousePressEvent(event);
}

void GridTitles::paintSection(QPainter* painter, const QRect& rect, int column) const
{
    const TGridParam& param = grid_.gridParam;
    GridCell cell = TitleCell(grid_.Records(), param, column);
    if (grid_.CutsAtRightEdge(column))
        cell.text.clear();
    if (param.changeHeadColorFlag)
        cell.color = grid_.hasFocus() ? param.titleHotColor : param.titleUpColor;
    DrawCell(*painter, rect, cell);

    if (param.fixed3DFlag)
        DrawBorderSides(*painter, rect, clBtnHighlight, sdLeft | sdTop);
    DrawBorderSides(*painter, rect, param.titleLineColor, sdRight | sdBottom);
    if (column == sortIndicatorSection()) {
        // The arrow takes the last 10 pixels: in a title 80 wide, those from 70 on. It is drawn
        // over the text.
        FillArrow(*painter, rect.adjusted(rect.width() - SORT_MARK_WIDTH, 0, 0, 0),
                  sortIndicatorOrder() == Qt::AscendingOrder ? ArrowDirection::Up : ArrowDirection::Down, clGray);
    }
}

// The picture of the edit button is loaded here once. The grid must have its parameters by now,
// and a file name set later has no effect.
GridCellDelegate::GridCellDelegate(TFormatDBGrid* grid)
    : QStyledItemDelegate(grid)
    , grid_(*grid)
    , buttonGlyph_(QPixmap(ResolvePath(grid->gridParam.buttonGlyphFileName)))
{
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const RecordModel& records = grid_.Records();
    const int tag = records.Columns()[index.column()].tag;
    GridCell cell = DataCell(records, grid_.gridParam, index.row(), index.column());
    // Has to follow `DataCell`, whose colours it replaces, and precede the drawing.
    ApplyRowColors(cell, grid_, index);
    const bool cut = grid_.CutsAtRightEdge(index.column());
    if (tag == CHECK_BOX_TAG || cut)
        cell.text.clear();

    // The view uses one painter for many cells, and `DrawCell` leaves its font and pen changed.
    painter->save();
    DrawCell(*painter, option.rect, cell);
    if (grid_.gridParam.linesFlag)
        DrawBorderSides(*painter, option.rect, grid_.gridParam.dataLineColor, sdRight | sdBottom);
    if (tag == CHECK_BOX_TAG && !cut)
        DrawCheckBox(*painter, grid_, option.rect, records.IsChecked(index.row(), index.column()));
    else if (tag == EDIT_BUTTON_TAG && !cut)
        DrawEditButton(*painter, grid_, option.rect, buttonGlyph_);
    painter->restore();
}

GridFooter::GridFooter(TFormatDBGrid* grid)
    : QWidget(grid)
    , grid_(*grid)
{
    setObjectName("GridFooter");
    // The mouse reaches what lies beneath, so the totals take no clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void GridFooter::paintEvent(QPaintEvent*)
{
    const TGridParam& param = grid_.gridParam;
    QPainter painter(this);
    // Also covers the space to the right of the last column.
    painter.fillRect(rect(), ToQColor(param.footer.color));
    for (const int column : grid_.ShownColumns()) {
        // The position already includes horizontal scrolling, so the footer must start at the
        // viewport's left edge and be repainted when that scrolls.
        const QRect cell(grid_.columnViewportPosition(column), 0, grid_.columnWidth(column), height());
        GridCell total = TotalCell(grid_.Records(), param, column);
        if (grid_.CutsAtRightEdge(column))
            total.text.clear();
        DrawCell(painter, cell, total);
        if (param.linesFlag)
            DrawBorderSides(painter, cell, param.dataLineColor, sdRight);
    }
    DrawBorderSides(painter, rect(), param.titleLineColor, sdTop);
}

} // namespace fundrail
