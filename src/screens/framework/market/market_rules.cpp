#include "screens/framework/market/market_rules.h"

#include "market/quotes/current_list.h"
#include "market/quotes/ware.h"
#include "market/series/cont_dtl.h"
#include "market/series/min1.h"
#include "market/series/trend.h"

#include <QUrl>

namespace {

constexpr int TICK_ROW_GAP = 4;
constexpr int QUOTE_BOARD_ROWS = 20;

int LastMinuteIndex(PushKind kind, TWareClass& ware)
{
    if (kind == PushKind::TimeShare)
        return ware.GetTrend().GetCount() - 1;
    return kind == PushKind::MinuteBars ? ware.GetMin1().GetCount() - 1 : -1;
}

} // namespace

PushKind PushKindOf(TChartStyle style, ChartPeriod period)
{
    switch (style) {
    case csMinLine:
        return PushKind::TimeShare;
    case csKLine:
        return IsMinutePeriod(period) ? PushKind::MinuteBars : PushKind::DayBars;
    case csContDtl:
        return PushKind::Ticks;
    default:
        return PushKind::Quotes;
    }
}

FieldList SubscriptionExtra(PushKind kind, TWareClass& ware, int tickRows)
{
    if (kind == PushKind::Ticks)
        return {{"TickIdx", ware.GetContDtlFull().GetCount() - 1}};
    FieldList extra{{"RcdCnt", tickRows}, {"MinIdx", LastMinuteIndex(kind, ware)}};
    return extra.Add(ware.GetContDtlPart().GetLastTimeParams());
}

int TickRows(int screenHeight, int textHeight)
{
    return screenHeight / (textHeight + TICK_ROW_GAP) - QUOTE_BOARD_ROWS;
}

ChartPeriod NextPeriod(ChartPeriod period)
{
    switch (period) {
    case ChartPeriod::None:
        return ChartPeriod::Day;
    case ChartPeriod::Minute240:
    case ChartPeriod::AnyMinutes:
        return ChartPeriod::None;
    case ChartPeriod::Quarter:
    case ChartPeriod::AnyDays:
        return ChartPeriod::Minute1;
    default:
        return static_cast<ChartPeriod>(static_cast<int>(period) + 1);
    }
}

QString PushedQuoteText(const TWareClass& ware)
{
    using namespace QuoteSlot;
    const QuoteValues& quote = ware.Values();
    FieldList fields{{"WAREID", ware.WareID()},   {"Name", ware.WareName()},       {"YAP", quote[YClosePrice]},
                     {"LIMITUP", quote[LimitUp]}, {"LIMITDOWN", quote[LimitDown]}, {"NP", quote[NewPrice]},
                     {"LOSS", quote[UpLose]},     {"RATE", quote[UpLoseRate]}};
    const auto addLevel = [&](const char* name, int firstSlot, int level) {
        fields.Add(name + QString::number(level), quote[firstSlot + level - 1]);
    };
    for (int level = LEVELS; level >= 1; --level) {
        addLevel("SP", SalePrice1, level);
        addLevel("SN", SaleNum1, level);
    }
    for (int level = 1; level <= LEVELS; ++level) {
        addLevel("BP", BuyPrice1, level);
        addLevel("BN", BuyNum1, level);
    }
    return fields.ToText().chopped(1);
}

QString WareDetailAddress(const QString& addressTemplate, const WareRef& ware)
{
    const auto encoded = [](const QString& id) { return QString::fromLatin1(QUrl::toPercentEncoding(id)); };
    return QString(addressTemplate)
        .replace("<WAREID>", encoded(ware.wareId))
        .replace("<BLOCKID>", encoded(ware.blockId));
}
