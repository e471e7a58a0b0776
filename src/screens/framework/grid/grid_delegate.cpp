/*
 * Paints each cell from three sources: the grid's options, the column's description and the look
 * that the model gives for that cell. paint() first settles which style applies, then draws from
 * back to front: background, grid lines, focus rectangle, content. The content goes to one helper
 * according to the column's kind. The helpers change the painter's state freely and rely on
 * paint() to save and restore it.
 */
#include "screens/framework/grid/grid_delegate.h"

#include "screens/framework/grid/grid_parts.h"
#include "screens/framework/grid/grid_view.h"

#include <QPainter>

namespace {

constexpr int CHECK_SIZE = 13;
constexpr int GLYPH_GAP = 6;
constexpr qreal UNCHECKED_GLYPH_OPACITY = 0.25;
constexpr Color LINK_COLOR = 0xD0701A;
constexpr Color PROGRESS_COLOR = 0xF0CCA4;

QRect Centered(const QRect& cell, QSize size)
{
    return {cell.topLeft() + QPoint((cell.width() - size.width()) / 2, (cell.height() - size.height()) / 2), size};
}

void DrawCheck(QPainter& painter, const QRect& cell, const GridColumn& column, bool checked)
{
    // A column with glyphs uses its first one for both states and fades it when unchecked. The
    // opacity set here lasts until paint() restores the painter.
    if (!column.glyphs.empty()) {
        painter.setOpacity(checked ? 1 : UNCHECKED_GLYPH_OPACITY);
        painter.drawPixmap(Centered(cell, column.glyphs.front().size()), column.glyphs.front());
        return;
    }
    const QRect box = Centered(cell, {CHECK_SIZE, CHECK_SIZE});
    painter.fillRect(box, ToQColor(checked ? LINK_COLOR : clBtnShadow));
    // The unchecked box is a filled square with a white one inside it, one pixel smaller on each
    // side, which leaves a thin frame.
    if (!checked) {
        painter.fillRect(box.adjusted(1, 1, -1, -1), Qt::white);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.6));
    // The points are relative to the corner of the box and are laid out for a side of CHECK_SIZE,
    // so the two must change together.
    painter.drawPolyline(QPolygonF({{3, 6.5}, {5.5, 9.5}, {10, 3.5}}).translated(box.topLeft()));
}

void DrawButtons(QPainter& painter, const QRect& cell, const std::vector<QPixmap>& glyphs)
{
    // Starting at minus one gap makes up for the gap that the loop adds after the last glyph. Two
    // glyphs 16 wide give -6 + 22 + 22 = 38, so in a cell 100 wide the first starts 31 from the
    // left.
    int width = -GLYPH_GAP;
    for (const QPixmap& glyph : glyphs)
        width += glyph.width() + GLYPH_GAP;
    int left = cell.left() + (cell.width() - width) / 2;
    for (const QPixmap& glyph : glyphs) {
        painter.drawPixmap(left, cell.top() + (cell.height() - glyph.height()) / 2, glyph);
        left += glyph.width() + GLYPH_GAP;
    }
}

void DrawProgress(QPainter& painter, const QRect& cell, Currency percent)
{
    const QRect frame = cell.adjusted(3, 3, -3, -3);
    QRect bar = frame.adjusted(1, 1, -1, -1);
    painter.fillRect(frame, ToQColor(clBtnShadow));
    painter.fillRect(bar, Qt::white);
    // Values outside 0 to 100 are clamped for both the bar and the text, so 250 fills the bar and
    // reads "100 %". In a cell 100 wide the bar has 92 pixels, and 50 percent fills 46 of them.
    const Currency shown = std::clamp<Currency>(percent, 0, 100);
    bar.setWidth(static_cast<int>((shown * bar.width() / 100).Round()));
    painter.fillRect(bar, ToQColor(PROGRESS_COLOR));
    painter.drawText(frame, Qt::AlignCenter, QString::number(shown.Round()) + " %");
}

// A cell draws only its right and bottom edge, inside its own rectangle, so neighbours never draw
// the same line twice.
void DrawLines(QPainter& painter, const QRect& cell, const GridOptions& options)
{
    const QColor color = ToQColor(options.gridLineColor);
    if (options.gridLines == GridLines::Both || options.gridLines == GridLines::Vertical)
        painter.fillRect(cell.right(), cell.top(), 1, cell.height(), color);
    if (options.gridLines == GridLines::Both || options.gridLines == GridLines::Horizontal)
        painter.fillRect(cell.left(), cell.bottom(), cell.width(), 1, color);
}

} // namespace

GridDelegate::GridDelegate(GridView& view)
    : QAbstractItemDelegate(&view)
    , view_(view)
{
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const GridOptions& options = view_.Options();
    const GridColumn& column = view_.Model().Columns()[index.column()];
    const Value& value = view_.Model().ValueAt(index.row(), index.column());
    const CellLook look = view_.Model().LookAt(index.row(), index.column());
    const CellStyle* highlight = Highlight(index);
    const CellStyle& style = highlight ? *highlight : index.row() % 2 == 0 ? options.contentEven : options.contentOdd;
    const bool isLink = column.kind == ColumnKind::Link;

    painter->save();
    painter->setClipRect(option.rect);
    // The highlight of the current row wins over the cell's own background, while the cell's own
    // text colour, set further down, wins over the highlight.
    painter->fillRect(option.rect, look.background && !highlight ? ToQColor(*look.background) : style.Brush());
    DrawLines(*painter, option.rect, options);
    if (HasFocusRect(index)) {
        painter->setPen(QPen(ToQColor(style.textColor), 1, Qt::DotLine));
        // drawRect with a one pixel pen covers one pixel more than the rectangle's width and
        // height. Taking off two leaves the last column and row of pixels to the grid lines.
        painter->drawRect(option.rect.adjusted(0, 0, -2, -2));
    }

    // The column's font replaces the style's on highlighted rows too.
    QFont font = column.font.value_or(style.font).ToQFont();
    font.setUnderline(font.underline()
                      || (isLink && (option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus))));
    painter->setFont(font);
    painter->setPen(ToQColor(look.color.value_or(isLink ? LINK_COLOR : style.textColor)));
    if (column.IsCheck())
        DrawCheck(*painter, option.rect, column, value.AsBoolean());
    else if (column.kind == ColumnKind::Buttons)
        DrawButtons(*painter, option.rect, column.glyphs);
    else if (column.kind == ColumnKind::Progress)
        DrawProgress(*painter, option.rect, value.AsCurrency());
    else
        DrawCellText(*painter, option.rect, look.text, look.alignment);
    painter->restore();
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The width follows the text in the option's font; the height is the same for each row and
    // comes from the options.
    return {option.fontMetrics.horizontalAdvance(index.data().toString()) + 3 * CELL_INSET,
            view_.Options().dataRowHeight};
}

const CellStyle* GridDelegate::Highlight(const QModelIndex& index) const
{
    const GridOptions& options = view_.Options();
    // Without a current cell the current row is -1, which no painted cell has, so nothing is
    // highlighted.
    if (index.row() != view_.currentIndex().row())
        return nullptr;
    if (view_.hasFocus())
        return &options.selection;
    // Either option is enough to hide the mark once the view has lost the focus.
    return options.hideSelection || options.unselectFocusedRecordOnExit ? nullptr : &options.inactive;
}

bool GridDelegate::HasFocusRect(const QModelIndex& index) const
{
    const GridOptions& options = view_.Options();
    return index == view_.currentIndex() && options.cellSelect && !options.hideFocusRect
           && (view_.hasFocus() || !options.hideFocusRectOnExit);
}
