/*
 * Turns a place in the record model into a cell ready to draw, with the band's look from the grid
 * parameters and the column's own settings above it. The builders return plain values, so a
 * painter can still clear the text or change the colours before `DrawCell` puts it on the screen
 * or on paper.
 */
#include "fundrail/records/grid_cell.h"

#include <QPainter>

namespace fundrail {

GridCell TitleCell(const RecordModel& model, const TGridParam& param, int column)
{
    return {model.Columns()[column].caption, Qt::AlignHCenter, param.header.font, param.header.color};
}

GridCell DataCell(const RecordModel& model, const TGridParam& param, int row, int column)
{
    const GridColumn& shown = model.Columns()[column];
    GridCell cell{model.TextAt(row, column), shown.alignment, param.data.font, shown.color.value_or(param.data.color)};
    cell.font.color = shown.fontColor.value_or(cell.font.color);
    // A column's style replaces the band's whole style: an underlined column in a bold band is not
    // bold.
    if (shown.fontStyle != FontStyle())
        cell.font.style = shown.fontStyle;
    return cell;
}

GridCell TotalCell(const RecordModel& model, const TGridParam& param, int column)
{
    const GridColumn& shown = model.Columns()[column];
    const Qt::Alignment alignment = shown.total == Total::Caption ? shown.alignment
                                    : shown.total == Total::Count ? Qt::AlignHCenter
                                                                  : Qt::AlignRight;
    return {model.TotalText(column), alignment, param.footer.font, param.footer.color};
}

void DrawCell(QPainter& painter, const QRect& rect, const GridCell& cell)
{
    painter.fillRect(rect, ToQColor(cell.color));
    const QFont font = cell.font.ToQFont();
    // The margin is kept on both sides, so a cell 50 pixels wide leaves 44 for its text.
    const QRect inside = rect.adjusted(GridCell::TEXT_MARGIN, 0, -GridCell::TEXT_MARGIN, 0);
    painter.setFont(font);
    painter.setPen(ToQColor(cell.font.color));
    painter.drawText(inside, cell.alignment | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetrics(font).elidedText(cell.text, Qt::ElideRight, inside.width()));
}

} // namespace fundrail
