/*
 * Draws the built-in button pictures in code, from rectangles, lines and ellipses. ButtonKindGlyph
 * makes a transparent square image and lets DrawGlyph pick the shapes for the kind. The shapes are
 * laid out in pixels of that image, so its side and their coordinates have to change together.
 */
#include "controls/edits/button_glyphs.h"

#include "controls/drawing/arrows.h"
#include "controls/drawing/frames.h"

#include <QPainter>

namespace {

// Red sits in the lowest byte and blue in the highest: RED is 0x3535D9, with D9 as its red part.
constexpr Color INK = 0x5A4A40;
constexpr Color BLUE = 0xC87A2C;
constexpr Color GREEN = 0x3C9A1E;
constexpr Color RED = 0x3535D9;
constexpr Color AMBER = 0x3AA5E0;
constexpr Color SAND = 0x8CDCFA;

void UseSmoothPen(QPainter& painter, Color color, qreal width)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ToQColor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void DrawBox(QPainter& painter, const QRect& rect, Color frame, Color fill)
{
    FillRect(painter, DrawBorder(painter, rect, frame), fill);
}

/// Rows of three dots.
void DrawDots(QPainter& painter, const QPoint& first, int rows, int pitch)
{
    // The dots are counted row by row: with `first` at (3, 6) and a pitch of 3, dot 4 lies in
    // column 1 of row 1, at (6, 9).
    for (int dot = 0; dot < rows * 3; ++dot)
        FillRect(painter, {first + QPoint(dot % 3, dot / 3) * pitch, QSize(2, 2)}, INK);
}

void DrawGlyph(QPainter& painter, TButtonKind kind)
{
    switch (kind) {
    case bkCustom:
        return;
    case bkLookup:
        return DrawDots(painter, {3, 8}, 1, 4);
    case bkDropDown:
        return FillArrow(painter, {0, 0, 14, 14}, ArrowDirection::Down, INK);
    case bkCalendar:
        DrawBox(painter, {1, 1, 12, 12}, BLUE, clWhite);
        FillRect(painter, {1, 1, 12, 4}, BLUE);
        return DrawDots(painter, {3, 6}, 2, 3);
    case bkAccept:
        UseSmoothPen(painter, GREEN, 2);
        return painter.drawPolyline(QPolygon({{3, 8}, {7, 12}, {13, 4}}));
    case bkReject:
        UseSmoothPen(painter, RED, 2);
        painter.drawLine(4, 4, 12, 12);
        return painter.drawLine(12, 4, 4, 12);
    case bkFolder:
        FillRect(painter, {1, 3, 6, 2}, AMBER);
        return DrawBox(painter, {1, 5, 14, 9}, AMBER, SAND);
    case bkFind:
        FillRect(painter, {3, 3, 3, 5}, INK);
        FillRect(painter, {10, 3, 3, 5}, INK);
        FillRect(painter, {6, 6, 4, 2}, INK);
        UseSmoothPen(painter, INK, 1.5);
        painter.drawEllipse(2, 8, 5, 5);
        return painter.drawEllipse(9, 8, 5, 5);
    case bkSearch:
        UseSmoothPen(painter, BLUE, 1.6);
        painter.drawEllipse(3, 3, 8, 8);
        return painter.drawLine(10, 10, 14, 14);
    case bkCalc:
        DrawBox(painter, {2, 1, 12, 14}, INK, clWhite);
        FillRect(painter, {4, 3, 8, 3}, BLUE);
        return DrawDots(painter, {4, 8}, 2, 3);
    }
}

} // namespace

QImage ButtonKindGlyph(TButtonKind kind)
{
    if (kind == bkCustom)
        return {};
    // These two are laid out for 14 pixels: the calendar's box covers 1 to 12 and so keeps a
    // margin of one pixel.
    const int side = kind == bkDropDown || kind == bkCalendar ? 14 : 16;
    QImage glyph(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the shapes cover only part of it.
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    DrawGlyph(painter, kind);
    painter.end();
    return glyph;
}
