/*
 * Places two of the chart's buttons and draws a button by its kind. Both positions are counted
 * from the chart's right edge, the switch's from the toggle's, so moving the toggle moves both.
 * `DrawButton` picks the colours and hands the button's rectangle to a helper that draws on the
 * canvas.
 */
#include "market/chart/chart_button.h"

#include "market/chart/canvas.h"
#include "market/chart/chart_captions.h"
#include "market/chart/draw_color.h"

namespace {

constexpr int BUTTON_TOP = 2;
constexpr int BUTTON_BOTTOM = 15;

/// Vertical lines that grow from the point at `x` in the given direction.
void DrawArrow(Canvas& canvas, const QRect& rect, int x, int direction, const QColor& color)
{
    const int middle = rect.center().y();
    // The column at `step` is 2 * step + 1 pixels high: 1, 3, 5 and so on. The rectangle's width
    // therefore sets the arrow's height too.
    for (int step = 0; step < rect.width(); ++step)
        canvas.VLine(x + direction * step, middle - step, middle + step + 1, color);
}

/// A small picture of the chart beside its quote board.
void DrawInfoToggle(Canvas& canvas, const QRect& rect, const QColor& color)
{
    const int divider = rect.left() + 10;
    canvas.Frame(rect, color);
    canvas.VLine(divider, rect.top(), rect.bottom(), color);
    canvas.HLine(rect.left(), divider, rect.top() + 7, color);
    for (const int row : {3, 5, 7, 9})
        canvas.HLine(divider + 2, divider + 4, rect.top() + row, color);
}

void DrawCqcxSwitch(Canvas& canvas, const QRect& rect, bool adjusted, const QColor& color)
{
    QFont font = CaptionFont(9);
    font.setUnderline(true);
    // The underlined font stays set on the canvas after the call.
    canvas.SetFont(font);
    canvas.CellText(rect, Qt::AlignLeft, adjusted ? MarketCaptions().RecoverPower : MarketCaptions().RemovePower,
                    color);
}

} // namespace

ChartButton InfoToggleButton(int chartWidth)
{
    // A chart 600 wide gets a button from 582 up to, and without, 598.
    return {ChartButtonKind::InfoToggle, Bounds(chartWidth - 18, BUTTON_TOP, chartWidth - 2, BUTTON_BOTTOM)};
}

ChartButton CqcxSwitchButton(int chartWidth)
{
    const int right = InfoToggleButton(chartWidth).rect.left() - 10;
    // Measured with the font that `DrawCqcxSwitch` uses, and with the same caption in either
    // state, so that switching does not move the button.
    const int width = QFontMetrics(CaptionFont(9)).horizontalAdvance(MarketCaptions().RemovePower);
    return {ChartButtonKind::CqcxSwitch, Bounds(right - width, BUTTON_TOP, right, BUTTON_BOTTOM)};
}

void DrawButton(Canvas& canvas, const ChartButton& button, bool hot, bool adjusted)
{
    const QColor arrowColor = hot ? DrawColor.ButtonHotColor : Qt::white;
    const QColor color = hot ? DrawColor.ButtonHotColor : DrawColor.ButtonColor;
    switch (button.kind) {
    case ChartButtonKind::PreviousWare:
        return DrawArrow(canvas, button.rect, button.rect.left(), 1, arrowColor);
    case ChartButtonKind::NextWare:
        // `right()` is the last pixel inside the rectangle, so the tip and the columns to its left
        // stay within its width.
        return DrawArrow(canvas, button.rect, button.rect.right(), -1, arrowColor);
    case ChartButtonKind::InfoToggle:
        return DrawInfoToggle(canvas, button.rect, color);
    case ChartButtonKind::CqcxSwitch:
        return DrawCqcxSwitch(canvas, button.rect, adjusted, color);
    case ChartButtonKind::WareTitle:
    // These kinds have no picture of their own here.
    case ChartButtonKind::InfoTicks:
        return;
    }
}
