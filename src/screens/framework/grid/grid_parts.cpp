/*
 * Draws cell text on one line and makes the buttons that a grid's pieces have in common.
 */
#include "screens/framework/grid/grid_parts.h"

#include <QPainter>

void DrawCellText(QPainter& painter, const QRect& cell, const QString& text, Qt::Alignment alignment)
{
    // A cell of 100 by 23 leaves 91 by 22, and the text is cut to the same 91.
    const QRect area = cell.adjusted(CELL_INSET, 0, -CELL_INSET - 1, -1);
    painter.drawText(area, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, area.width()));
}

QPushButton* MakeGridButton(const QString& name, const QString& caption, std::function<void()> onClick)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    // Otherwise Enter in a dialog could press it.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, std::move(onClick));
    return button;
}
