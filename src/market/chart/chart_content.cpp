#include "market/chart/chart_content.h"

#include "market/chart/chart_captions.h"
#include "platform/format.h"

QString ChartContent::FormatPrice(Currency price) const
{
    return FormatNumber("0." + QString(decimals, u'0'), price);
}

QString ChartContent::WareTitle() const
{
    return wareID.isEmpty() ? wareName : wareName + u'(' + wareID + u')';
}

QString ChartContent::PeriodCaption() const
{
    if (period == ChartPeriod::AnyMinutes || period == ChartPeriod::AnyDays)
        return periodText;
    return period < ChartPeriod::None ? MarketCaptions().Cycle.at(static_cast<int>(period)) : QString();
}
