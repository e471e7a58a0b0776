#include "screens/framework/market/market_icons.h"

#include "controls/drawing/png_image_list.h"
#include "controls/theme/theme.h"
#include "core/host/module_files.h"
#include "platform/files.h"
#include "platform/font.h"

#include <QPainter>

namespace {

constexpr int SIZE = 16;
constexpr QRect SQUARE(0, 0, SIZE, SIZE);
constexpr int MID_GREY = 128;

// These show on light and on dark panels.
constexpr QColor RED(0xE5, 0x3E, 0x3E);
constexpr QColor GREEN(0x12, 0xA1, 0x50);
constexpr QColor BLUE(0x2F, 0x7B, 0xE0);
constexpr QColor AMBER(0xF0, 0xA0, 0x20);

constexpr const char* PERIOD_SIGNS[] = {"1", "3", "5", "15", "30", "60", "2h", "4h", "Y", "日", "周", "月", "季", "X"};

/// A transparent square on which `draw` paints, starting with a pen of `ink`.
QImage Drawn(QColor ink, const std::function<void(QPainter&)>& draw)
{
    QImage image(SQUARE.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(painter);
    painter.end();
    return image;
}

void DrawSign(QPainter& painter, const QString& sign, int pixels)
{
    painter.setFont(MakeFont("微软雅黑", -pixels));
    painter.drawText(SQUARE.adjusted(-2, -4, 2, 4), Qt::AlignCenter, sign);
}

void DrawQuoteList(QPainter& painter)
{
    painter.fillRect(1, 1, 14, 3, BLUE);
    for (int row = 0; row < 3; ++row) {
        painter.fillRect(1, 6 + 3 * row, 6, 2, painter.pen().color());
        painter.fillRect(9, 6 + 3 * row, 6, 2, row == 1 ? GREEN : RED);
    }
}

void DrawTimeShare(QPainter& painter)
{
    painter.fillRect(0, 1, 1, 14, painter.pen().color());
    painter.fillRect(0, 14, 16, 1, painter.pen().color());
    painter.setPen(QPen(BLUE, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{{2.5, 11}, {6, 5.5}, {9.5, 9}, {14.5, 2.5}});
}

void DrawKLine(QPainter& painter)
{
    const auto candle = [&](int x, int top, int height, QColor color) {
        painter.fillRect(x + 1, top - 2, 1, height + 4, color);
        painter.fillRect(x, top, 3, height, color);
    };
    candle(1, 7, 6, RED);
    candle(6, 5, 5, GREEN);
    candle(11, 2, 7, RED);
}

void DrawTicks(QPainter& painter)
{
    for (int row = 0; row < 4; ++row) {
        painter.fillRect(1, 1 + 4 * row, 2, 2, row % 2 ? GREEN : RED);
        painter.fillRect(5, 1 + 4 * row, row % 2 ? 7 : 10, 2, painter.pen().color());
    }
}

void DrawIndicator(QPainter& painter)
{
    for (int bar = 0; bar < 4; ++bar) {
        const int height = 3 + bar * 5 % 6;
        painter.fillRect(1 + 4 * bar, 15 - height, 2, height, bar % 2 ? RED : GREEN);
    }
    painter.setPen(QPen(AMBER, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{{1, 7}, {5.5, 2}, {10, 5.5}, {14.5, 1.5}});
}

void DrawNarrower(QPainter& painter)
{
    painter.drawEllipse(QPointF(6.5, 6.5), 5.3, 5.3);
    painter.drawLine(QLineF(10.6, 10.6, 14.5, 14.5));
    painter.fillRect(4, 6, 5, 1, painter.pen().color());
}

void DrawWider(QPainter& painter)
{
    DrawNarrower(painter);
    painter.fillRect(6, 4, 1, 5, painter.pen().color());
}

void DrawSettings(QPainter& painter)
{
    for (const QPoint knob : {QPoint(4, 3), QPoint(10, 8), QPoint(6, 13)}) {
        painter.fillRect(1, knob.y() - 1, 14, 1, painter.pen().color());
        painter.fillRect(knob.x(), knob.y() - 3, 3, 5, BLUE);
    }
}

void DrawWareDetail(QPainter& painter)
{
    painter.drawEllipse(QPointF(8, 8), 6.7, 6.7);
    painter.fillRect(7, 4, 2, 2, BLUE);
    painter.fillRect(7, 7, 2, 5, BLUE);
}

void DrawOrder(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(RED);
    painter.drawPolygon(QPolygonF{{4.5, 1}, {9, 7}, {6, 7}, {6, 14}, {3, 14}, {3, 7}, {0, 7}});
    painter.setBrush(GREEN);
    painter.drawPolygon(QPolygonF{{11.5, 15}, {16, 9}, {13, 9}, {13, 2}, {10, 2}, {10, 9}, {7, 9}});
}

void DrawLogin(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(AMBER);
    painter.drawEllipse(QPointF(8, 4.5), 3.4, 3.4);
    painter.drawChord(QRectF(1.5, 9, 13, 12), 0, 180 * 16);
}

constexpr std::pair<ToolIcon, void (*)(QPainter&)> DRAWINGS[] = {
    {ToolIcon::QuoteList, DrawQuoteList},   {ToolIcon::TimeShare, DrawTimeShare},   {ToolIcon::Login, DrawLogin},
    {ToolIcon::Ticks, DrawTicks},           {ToolIcon::Indicator, DrawIndicator},   {ToolIcon::Settings, DrawSettings},
    {ToolIcon::WiderBars, DrawWider},       {ToolIcon::NarrowerBars, DrawNarrower}, {ToolIcon::Order, DrawOrder},
    {ToolIcon::WareDetail, DrawWareDetail}, {ToolIcon::KLine, DrawKLine},
};

void AddBuiltInIcons(TQ7PngImageList& images, QColor ink)
{
    std::vector<QImage> icons(static_cast<int>(ToolIcon::KLine) + 1, Drawn(ink, [](QPainter&) {}));
    for (const auto& [icon, draw] : DRAWINGS)
        icons[static_cast<int>(icon)] = Drawn(ink, draw);
    int index = static_cast<int>(ToolIcon::FirstPeriod);
    for (const char* sign : PERIOD_SIGNS)
        icons[index++] = Drawn(ink, [sign](QPainter& painter) { DrawSign(painter, sign, 13); });
    for (const QImage& icon : icons)
        images.Add(icon);
}

bool IsDark(Color color)
{
    return qGray(ToQColor(color).rgb()) < MID_GREY;
}

} // namespace

void LoadToolIcons(TQ7PngImageList& images, Color background)
{
    images.Clear();
    const QImage sheet(ResolvePath(GetModulePath() + "Lang\\kline.bmp"));
    if (sheet.isNull())
        return AddBuiltInIcons(images, ToQColor(InkOn(background)));
    for (int y = 0; y + SIZE <= sheet.height(); y += SIZE) {
        for (int x = 0; x + SIZE <= sheet.width(); x += SIZE)
            images.AddMasked(sheet.copy(SQUARE.translated(x, y)), clFuchsia);
    }
}

QImage CloseIcon()
{
    return Drawn(Qt::white, [](QPainter& painter) {
        painter.drawLine(QLineF(4, 4, 12, 12));
        painter.drawLine(QLineF(12, 4, 4, 12));
    });
}

QImage ExRightsIcon()
{
    return Drawn(Qt::white, [](QPainter& painter) {
        painter.fillRect(SQUARE.adjusted(1, 1, -1, -1), RED);
        DrawSign(painter, "权", 12);
    });
}

QImage LockIcon()
{
    return Drawn(AMBER, [](QPainter& painter) {
        painter.drawRoundedRect(QRectF(5, 2, 6, 9), 3, 3);
        painter.fillRect(3, 7, 10, 7, AMBER);
    });
}

Color InkOn(Color background)
{
    if (IsDark(background))
        return clWhite;
    return IsDark(Theme().UI_COLOR_DEFAULT_FONT) ? Theme().UI_COLOR_DEFAULT_FONT : clBlack;
}
