#include "fundrail/base/tab_edges.h"

#include <QPainter>

namespace fundrail {

namespace {

void Fill(QPainter& painter, Color color, const QPolygon& corners)
{
    painter.setPen(ToQColor(color));
    painter.setBrush(ToQColor(color));
    painter.drawPolygon(corners);
}

void Stroke(QPainter& painter, Color color, const QPolygon& points)
{
    painter.setPen(ToQColor(color));
    painter.drawPolyline(points);
}

void DrawSelectedEdge(QPainter& painter, TabSide side, int bottom, const TabSetLook& look)
{
    if (side == TabSide::Left) {
        Fill(painter, look.selectedColor, {{4, 0}, {9, bottom}, {9, 0}});
        Stroke(painter, look.lineColor, {{0, 0}, {3, 0}});
        Stroke(painter, look.lineColor, {{4, 1}, {9, bottom + 1}});
        return;
    }
    Fill(painter, look.selectedColor, {{6, 1}, {2, bottom}, {0, bottom}, {0, 0}, {10, 0}});
    Stroke(painter, look.lineColor,
           look.softTop ? QPolygon{{7, 1}, {2, bottom}, {0, bottom}}
                        : QPolygon{{9, 0}, {7, 0}, {2, bottom}, {0, bottom}});
}

void DrawUnselectedEdge(QPainter& painter, TabSide side, int bottom, const TabSetLook& look)
{
    const bool left = side == TabSide::Left;
    Fill(painter, look.unselectedColor,
         left ? QPolygon{{3, 1}, {8, bottom}, {9, bottom}, {9, 1}}
              : QPolygon{{6, 1}, {1, bottom}, {0, bottom}, {0, 1}});
    Stroke(painter, look.lineColor, {{0, 0}, {9, 0}});
    if (look.softTop)
        Stroke(painter, look.backgroundColor, left ? QPolygon{{4, 1}, {9, 1}} : QPolygon{{0, 1}, {7, 1}});
    Stroke(painter, look.lineColor,
           left ? QPolygon{{3, 1}, {8, look.softTop ? bottom : bottom + 1}}
                : QPolygon{{7, 1}, {2, bottom}, {0, bottom}});
}

} // namespace

QImage BuildEdgeImage(TabSide side, bool selected, int itemHeight, const TabSetLook& look)
{
    QImage image(TAB_EDGE_WIDTH, itemHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    (selected ? DrawSelectedEdge : DrawUnselectedEdge)(painter, side, itemHeight - 1, look);
    painter.end();
    return image;
}

} // namespace fundrail
