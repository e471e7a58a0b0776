/*
 * Works out the text, the text colour and the flash background of one quote cell from its column's
 * settings and the ware's record. Nothing is stored here, so the results depend only on the
 * arguments and the ware's present values. Text and colour share IsFigure, which keeps a price
 * shown as "--" from being coloured against the close.
 */
#include "screens/framework/market/quote_cell.h"

#include "core/text/display_text.h"
#include "market/chart/draw_color.h"
#include "market/quotes/ware.h"
#include "market/quotes/ware_property.h"
#include "platform/format.h"
#include "screens/framework/market/market_layout.h"

namespace {

constexpr int PLAIN_FLASH_STEPS = 2;
constexpr int FADING_STEPS = 4;
constexpr int FADING_FIRST_BLUE = 236;
constexpr int FADING_BLUE_STEP = 59;

/// A zero stands for "nothing yet", unless the column says that trading makes it a figure.
bool IsFigure(Currency value, const TColDataRcd& column, const TWareClass& ware)
{
    return value != 0 || (column.JudgeContNum && ware.GetValue(QuoteSlot::ContNum) != 0 && !ware.IsExponent());
}

QString FormatFigure(Currency value, const QString& format, const TWareClass& ware)
{
    // A format of -1 defers to the ware's own price format, and the upper-case words select
    // special conversions. Whatever is left is taken as a number pattern.
    if (format == u"-1")
        return Format(ware.PriceFmtStr(), value);
    if (format == u"DATE")
        return FormatDateText(QString::number(value.Trunc()));
    if (format == u"TIME")
        return FormatTimeText(QString::number(value.Trunc()));
    if (format == u"BIGMONEY")
        return FormatAmountWithUnit(value);
    if (format == u"BIGMONEYINT")
        return FormatAmountWan(value);
    return FormatNumber(format, value);
}

} // namespace

QString QuoteText(const TColDataRcd& column, const TWareClass& ware)
{
    if (!column.Property)
        return {};
    const Value value = column.Property->Get(ware);
    if (column.Format.isEmpty())
        return value.AsString();
    const auto* figure = std::get_if<Currency>(&value.Data());
    // A column with a format expects a number, so any other kind of value leaves the cell blank.
    if (!figure)
        return {};
    return IsFigure(*figure, column, ware) ? FormatFigure(*figure, column.Format, ware) : "--";
}

QColor QuoteColor(const TColDataRcd& column, const TWareClass& ware)
{
    if (column.Compare == QLatin1String(COMPARE_NONE))
        return ToQColor(column.Color);
    // A column without a property counts as zero.
    const Currency value = column.Property ? column.Property->Get(ware).AsCurrency() : 0;
    // When the value is no figure yet, the test fails and the neutral colour at the end applies.
    if (column.Compare == QLatin1String(COMPARE_WITH_CLOSE) && IsFigure(value, column, ware))
        return DrawColor.Against(value, ware.GetValue(QuoteSlot::YClosePrice));
    if (column.Compare == QLatin1String(COMPARE_WITH_ZERO))
        return DrawColor.Against(value, Currency());
    return DrawColor.EqualColor;
}

std::optional<QColor> FlashColor(int changeMode, std::int64_t age)
{
    // Mode 0 shows one steady blue up to and including 560 ms.
    if (changeMode == 0)
        return age <= std::int64_t(PLAIN_FLASH_STEPS) * FLASH_STEP_MS ? std::optional(QColor(Qt::blue)) : std::nullopt;
    // A negative age counts as fresh. At 600 ms the step is 2 and the blue 236 - 2 * 59 = 118;
    // from 1120 ms on there is no flash.
    const std::int64_t step = std::max<std::int64_t>(age, 0) / FLASH_STEP_MS;
    if (step >= FADING_STEPS)
        return std::nullopt;
    return QColor(0, 0, FADING_FIRST_BLUE - FADING_BLUE_STEP * static_cast<int>(step));
}

int FlashRepaintTime(int changeMode)
{
    // Repainting outlasts the flash, 840 ms against 560 and 1680 against 1120, so that a later
    // repaint wipes the last colour off.
    return (changeMode == 0 ? PLAIN_FLASH_STEPS + 1 : FADING_STEPS + 2) * FLASH_STEP_MS;
}
