#include "fundrail/funds/icons.h"

#include "fundrail/base/widgets.h"

#include <QPainter>

namespace fundrail {

namespace {

constexpr QColor BLUE(0x2F, 0x6F, 0xB8);
constexpr QColor RED(0xC8, 0x32, 0x2D);

} // namespace

QIcon SaveIcon()
{
    return DrawIcon([](QPainter& painter) {
        painter.setBrush(BLUE);
        painter.drawRect(1, 1, 13, 13);
        painter.fillRect(4, 2, 8, 5, Qt::white);
        painter.fillRect(5, 10, 6, 4, Qt::lightGray);
    });
}

QIcon PrintIcon()
{
    return DrawIcon([](QPainter& painter) {
        painter.setBrush(Qt::lightGray);
        painter.drawRect(1, 5, 13, 6);
        painter.setBrush(Qt::white);
        painter.drawRect(4, 1, 7, 4);
        painter.drawRect(4, 9, 7, 5);
    });
}

QIcon CopyIcon()
{
    return DrawIcon([](QPainter& painter) {
        painter.setBrush(Qt::white);
        painter.drawRect(1, 1, 8, 10);
        painter.drawRect(6, 4, 8, 10);
        for (int y = 7; y < 13; y += 2)
            painter.drawLine(8, y, 12, y);
    });
}

QIcon LetterIcon(QChar letter, FontStyle style, const QColor& color)
{
    return DrawIcon([&](QPainter& painter) {
        painter.setFont(MakeFont("Times New Roman", 10, style));
        painter.setPen(color);
        painter.drawText(painter.viewport(), Qt::AlignCenter, letter);
    });
}

QIcon AlignmentIcon(Qt::Alignment alignment)
{
    return DrawIcon([alignment](QPainter& painter) {
        const int shortStart = alignment & Qt::AlignRight ? 7 : alignment & Qt::AlignHCenter ? 4 : 1;
        for (int y = 3; y < 14; y += 6) {
            painter.drawLine(1, y, 14, y);
            painter.drawLine(shortStart, y + 3, shortStart + 7, y + 3);
        }
    });
}

QIcon BulletsIcon()
{
    return DrawIcon([](QPainter& painter) {
        for (int y = 3; y < 16; y += 5) {
            painter.fillRect(1, y - 1, 3, 3, BLUE);
            painter.drawLine(6, y, 14, y);
        }
    });
}

QIcon ColorsIcon()
{
    return DrawIcon([](QPainter& painter) {
        painter.fillRect(1, 1, 7, 7, RED);
        painter.fillRect(8, 1, 7, 7, QColor(0xF0, 0xB4, 0x29));
        painter.fillRect(1, 8, 7, 7, QColor(0x3A, 0x9B, 0x4B));
        painter.fillRect(8, 8, 7, 7, BLUE);
    });
}

QIcon ClearIcon()
{
    return DrawIcon([](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(RED, 2));
        painter.drawLine(3, 3, 13, 13);
        painter.drawLine(3, 13, 13, 3);
    });
}

QIcon ScrollIcon(Qt::ArrowType direction, bool toEnd)
{
    return DrawIcon([=](QPainter& painter) {
        const auto x = [direction](int fromLeft) { return direction == Qt::LeftArrow ? fromLeft : 15 - fromLeft; };
        painter.setBrush(painter.pen().color());
        painter.drawPolygon(QPolygon{{x(6), 8}, {x(10), 4}, {x(10), 12}});
        if (toEnd)
            painter.drawLine(x(4), 4, x(4), 12);
    });
}

} // namespace fundrail
