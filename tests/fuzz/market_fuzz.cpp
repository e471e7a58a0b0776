#include "tests/fuzz/fuzz.h"

#include "market/quotes/keyboard_spirit.h"
#include "screens/framework/market/market_rules.h"
#include "tests/market/support/market_test.h"

#include <QDataStream>

namespace {

constexpr QSize CHART_SIZE(480, 320);
constexpr int RANKING_ROWS = 5;
constexpr int ANY_PERIOD_LENGTH = 3;

/// The K-line periods by their codes, then the time-share, then the tick list.
void ShowView(SmallMarket& market, std::uint8_t choice)
{
    constexpr int TIME_SHARE = static_cast<int>(ChartPeriod::None);
    constexpr int TICKS = TIME_SHARE + 1;
    const int view = choice % (TICKS + 1);
    if (view < TIME_SHARE)
        market.ShowBars(static_cast<ChartPeriod>(view), ANY_PERIOD_LENGTH);
    else
        market.manager.ShowWare("01", "A1", csMinLine);
    if (view == TICKS)
        market.chart.ShowContDtl();
}

/// Does with the wares what the quote list, the ranking and the keyboard wizard do.
void UseWares(TMarketManageClass& manager)
{
    TBlockClass& list = manager.CurrentList();
    list.SetWareList(manager.WareList().GetWareKeys());
    list.SortBy("WareName");
    for (int row = 0; row < list.GetCount(); ++row)
        PushedQuoteText(*list.GetWare(row));
    manager.WareList().SynthesizeSort().UpdateSort(RANKING_ROWS);
    TKeyBoardSpiritClass(manager).LoadWares(QFontMetrics(QFont()));
}

// A case is a byte that chooses the view, then pushes: a code and a length, of two bytes each, and the body.
TEST(Fuzzed, MarketPushes)
{
    Fuzz("market_pushes", [](const QByteArray& bytes) {
        QDataStream stream(bytes);
        std::uint8_t view = 0;
        stream >> view;

        SmallMarket market;
        market.manager.CurrentList().SetWareList(market.manager.WareList().GetWareKeys());
        market.chart.resize(CHART_SIZE);
        ShowView(market, view);
        // A drawing asks for the history that the pushes then answer.
        market.chart.grab();
        while (!stream.atEnd()) {
            std::uint16_t code = 0;
            std::uint16_t length = 0;
            stream >> code >> length;
            market.manager.WareList().ApplyPush(code, stream.device()->read(length), true);
        }
        market.chart.grab();
        UseWares(market.manager);
    });
}

// A case is the answers for blocks, wares, categories, ex-rights and trade dates, with a form feed between them.
TEST(Fuzzed, MarketBaseData)
{
    Fuzz("market_base_data", [](const QByteArray& bytes) {
        const QByteArrayList answers = bytes.split('\f');
        SmallMarket market;
        market.chart.resize(CHART_SIZE);
        market.ShowBars(ChartPeriod::Week);

        market.manager.BlockInfo().AddData(answers.value(0), true);
        market.Apply(DataKind::WareInfo, answers.value(1));
        market.Apply(DataKind::Category, answers.value(2));
        market.Apply(DataKind::Cqcx, answers.value(3));
        market.manager.LoadBaseData();
        market.Apply(DataKind::BlockDate, answers.value(4));

        // The decimals, the depth and the sessions come into play only with a quote on the chart.
        market.Apply(DataKind::Snapshot, Snapshot({{1, 1}, {16, 1050}, {18, 7}, {27, 1000}}));
        market.manager.ShowWare("01", "A1", csMinLine);
        market.chart.grab();
        UseWares(market.manager);
    });
}

} // namespace
