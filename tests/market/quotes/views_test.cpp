/*
 * Checks what the user sees of the quotes: the ware list with its totals and sorting, the ranking
 * boards, the keyboard search and the chart. Quotes enter through the manager, and the views are
 * then read back. The list totals follow a quote by themselves, while the ranking board is
 * refreshed with UpdateSort and the search is filled by LoadWares.
 */
#include "tests/market/support/market_test.h"

#include "market/chart/draw_color.h"
#include "market/formula/tech_class.h"
#include "market/quotes/keyboard_spirit.h"
#include "market/quotes/ranking_board.h"
#include "platform/font.h"

using namespace QuoteSlot;
using testing::ElementsAre;

namespace {

TEST_F(MarketTest, TotalsFollowTheListedWaresThatAreNoIndex)
{
    TBlockClass& list = manager.CurrentList();
    Quote("01A1", {{ContNum, 100}, {HoldNum, 7}, {ContMoney, "10.5"_c}});
    // The unknown 01NONE stays in the list text but gets no row. A1 was quoted before it was
    // listed, so the totals must start from the values it already has.
    list.SetWareList({"01A1", "01NONE", "01IX", "02B1"});
    EXPECT_EQ(list.GetWareListText(), "01A1,01NONE,01IX,02B1");
    EXPECT_THAT(Rows(), ElementsAre("A1", "IX", "B1"));

    Quote("01A1", {{ContNum, 150}});
    // Five billion does not fit in 32 bits. The totals become 150 + 5,000,000,000, 10.5 + 2 and 7
    // + 3; the index and the unlisted A2 add nothing.
    Quote("02B1", {{ContNum, 5'000'000'000}, {HoldNum, 3}, {ContMoney, 2}});
    for (const char* key : {"01IX", "01A2"})
        Quote(key, {{ContNum, 1}, {HoldNum, 1}, {ContMoney, 1}});
    EXPECT_EQ(list.Totals(), (ListTotals{5'000'000'150, "12.5"_c, 10}));
    EXPECT_EQ(Ware().PreContNum(), 100);

    list.SetWareList({"01A1"});
    // B1 has left the list, so its fall to zero must not be taken from the new totals.
    Quote("02B1", {{ContNum, 0}});
    EXPECT_EQ(list.Totals(), (ListTotals{150, "10.5"_c, 7}));
}

TEST_F(MarketTest, TheListSortsStablyByAnyProperty)
{
    TBlockClass& list = manager.CurrentList();
    Quote("01A1", {{NewPrice, 9}});
    Quote("01A2", {{NewPrice, 10}});
    list.SetWareList({"01A1", "01A2", "01IX", "02B1"});
    list.SortBy("NewPrice");
    EXPECT_THAT(Rows(), ElementsAre("IX", "B1", "A1", "A2"));
    // A second call with the same property reverses the direction, but the equal prices of IX and
    // B1 keep their list order, so simply turning the rows round would be wrong.
    list.SortBy("NewPrice");
    EXPECT_THAT(Rows(), ElementsAre("A2", "A1", "IX", "B1"));
    list.SortBy("WareName");
    EXPECT_THAT(Rows(), ElementsAre("A2", "B1", "A1", "IX")); // an, bai, pu, zhi

    // Neighbours wrap round at both ends, and an unknown key leads to the first ware.
    EXPECT_EQ(list.GetNextWare("01A2"), (WareRef{"02", "B1"}));
    EXPECT_EQ(list.GetNextWare("01IX")->wareId, "A2");
    EXPECT_EQ(list.GetNextWare("none")->wareId, "A2");
    EXPECT_EQ(list.GetPrevWare("01A2")->wareId, "IX");
    list.BeginUpdate();
    EXPECT_EQ(list.GetWare(0), nullptr);
    EXPECT_FALSE(list.GetNextWare("01A2"));
    list.EndUpdate();
    list.Clear();
    EXPECT_FALSE(list.GetPrevWare("01A2"));
}

TEST_F(MarketTest, APushSortsOnceAtItsEnd)
{
    TBlockClass& list = manager.CurrentList();
    list.SetWareList({"01A1", "01IX", "02B1"});
    list.SortBy("NewPrice");
    const QObject watcher;
    // This runs in the middle of a push. Asking for a sort here must not leave the list without
    // rows, as it is between BeginUpdate and EndUpdate.
    QObject::connect(&manager, &TMarketManageClass::OnWareChange, &watcher, [&](TWareClass* ware) {
        list.CheckSort(ware);
        EXPECT_NE(list.GetWare(0), nullptr);
    });
    const SignalCount sorts(manager, &TMarketManageClass::OnBlockEndUpdate);

    // The prices are 3.00 for A1, 2.00 for IX and 1.00 for B1, which reverses the rows. Raising A1
    // to 4.00 later keeps the order valid, so no second sort is counted.
    Apply(DataKind::Snapshot,
          Snapshot({{1, 1}, {16, 300}}) + Snapshot({{1, 3}, {16, 200}}) + Snapshot({{1, 4}, {16, 100}}));
    EXPECT_THAT(Rows(), ElementsAre("B1", "IX", "A1"));
    EXPECT_EQ(list.RowOf(&Ware()), 2);
    Apply(DataKind::Snapshot, Snapshot({{1, 1}, {16, 400}}));
    EXPECT_EQ(sorts.count, 1);
}

TEST_F(MarketTest, TheRankingFormatsAndColoursEachBoard)
{
    Quote("01A1", {{YClosePrice, 10}, {NewPrice, 11}, {ContMoney, 5}});
    Quote("01A2", {{YClosePrice, 10}, {NewPrice, "9.5"_c}, {ContMoney, "70.5"_c}, {NumRate, 2}});
    // Without a new price B1 counts as unchanged, not as down by 100%. The index below would lead
    // with +100% but is left out.
    Quote("02B1", {{YClosePrice, 10}});
    Quote("01IX", {{YClosePrice, 10}, {NewPrice, 20}});
    const RankingBoards boards = manager.WareList().SynthesizeSort().UpdateSort(10);
    const auto texts = [&](int board) {
        QStringList rows;
        for (const RankingRow& row : boards[board])
            rows << row.wareId + ' ' + row.priceText + ' ' + row.valueText;
        return rows;
    };
    EXPECT_THAT(texts(0), ElementsAre("A1 11.00 +10.00%", "B1 0.00 +0.00%", "A2 9.500 -5.00%"));
    EXPECT_EQ(texts(1).constFirst(), "A2 9.500 -5.00%");
    EXPECT_EQ(texts(8).constFirst(), "A2 9.500 70.50");
    EXPECT_EQ(boards[0][0].valueColor, DrawColor.RiseColor);
    EXPECT_EQ(boards[0][1].priceColor, DrawColor.EqualColor);
    EXPECT_EQ(boards[5][0].priceColor, DrawColor.FallColor);
    EXPECT_EQ(boards[5][0].valueColor, DrawColor.VolumeColor);
}

TEST_F(MarketTest, TheRankingBoardSelectsTheWareInTheClickedRow)
{
    Quote("02B1", {{YClosePrice, 10}, {NewPrice, 9}});
    TSynthesizeSortControl board;
    board.SetSynthesizeSort(&manager.WareList().SynthesizeSort());
    board.resize(902, 212);
    board.show();
    // The boards fill a three by three grid column by column, and neighbours share a one-pixel
    // line. A cell is 902 / 3 = 300 by 212 / 3 = 70, so board 8 begins at 2 x 300 - 1 = 599 and 2
    // x 70 - 1 = 139 and takes the leftover pixels.
    EXPECT_EQ(board.BoardRect(1), QRect(0, 69, 300, 71));
    EXPECT_EQ(board.BoardRect(8), QRect(599, 139, 303, 73));
    EXPECT_EQ(board.ShownRowCount(0), 2);

    // This click lands above the rows and selects nothing.
    QTest::mouseClick(&board, Qt::LeftButton, {}, board.BoardRect(1).topLeft() + QPoint(9, 9));
    EXPECT_EQ(board.WareID(), "");
    QTest::mouseClick(&board, Qt::LeftButton, {}, board.RowRect(1, 0).center());
    EXPECT_EQ(board.BlockID() + board.WareID(), "02B1");

    // A2 falls by 50% and takes the first row from B1. The selection stays with the row, so it now
    // names A2.
    Quote("01A2", {{YClosePrice, 10}, {NewPrice, 5}});
    board.UpdateSort();
    EXPECT_EQ(board.WareID(), "A2");
}

TEST_F(MarketTest, TheWizardFindsWaresByIdNameAndInitials)
{
    Apply(DataKind::WareInfo, BaseText("ST=M|KEY=9|BID=02|WID=LONG5678|WN=一二三四五六七八九十百"));
    TKeyBoardSpiritClass wizard(manager);
    wizard.LoadWares(QFontMetrics(MakeFont()));
    // ESC is part of the initials PESC of 普洱熟茶; case matters, so esc finds nothing.
    const std::pair<const char*, QStringList> cases[] = {
        {"ESC", {"A1"}}, {"esc", {}}, {"1", {"A1", "B1"}}, {"观音", {"A2"}}, {"A", {"A1", "A2"}}};
    for (const auto& [key, expected] : cases) {
        wizard.Search(key);
        QStringList found;
        for (int match = 0; match < wizard.GetCount(); ++match)
            found << wizard.GetWare(match).wareId;
        EXPECT_EQ(found, expected) << key;
    }
    EXPECT_EQ(wizard.GetText(0), "A1      普洱熟茶      ");
    wizard.Search("5678");
    // The search goes by the whole id, though the text shows it shortened.
    EXPECT_EQ(wizard.GetText(0), "LONG... 一二三四五六七八九...");
}

TEST_F(MarketTest, ShowingAWareSetsUpTheChart)
{
    manager.ShowWareEx(" 02", "B1 ", 7, ChartPeriod::AnyMinutes, csKLine);
    EXPECT_EQ(chart.Ware(), &Ware("02B1"));
    EXPECT_EQ(chart.WareName(), "白银");
    EXPECT_EQ(chart.MarketLevel(), 3);
    EXPECT_EQ(chart.Week(), "7分");
    EXPECT_EQ(chart.TechWindows(), 3);
    const QStringList firstIndicator = chart.Pane(2).Program();
    // An unknown indicator leaves the pane as it is.
    manager.SetIndicator("none");
    EXPECT_EQ(chart.Pane(2).Program(), firstIndicator);
    manager.SetIndicator("KDJ");
    const QStringList chosen = chart.Pane(2).Program();
    EXPECT_NE(chosen, firstIndicator);

    manager.ShowWare("01", "A2", csMinLine);
    // This choice is for the minute line; the K-line keeps its own, so KDJ is back once day bars
    // are shown.
    manager.SetIndicator("MACD");
    EXPECT_EQ(chart.DigitNum(), 3);
    EXPECT_EQ(chart.TechWindows(), 2);
    EXPECT_THAT(Series("time"), ElementsAre(930, 931, 932, 933, 934));
    EXPECT_EQ(manager.Period(), ChartPeriod::None);
    EXPECT_EQ(manager.LastKLinePeriod(), ChartPeriod::AnyMinutes);

    ShowBars(ChartPeriod::Day);
    EXPECT_EQ(chart.Pane(2).Program(), chosen);
    // An unknown ware empties the chart instead of leaving the previous one on it.
    manager.ShowWare("01", "none", csKLine);
    EXPECT_EQ(manager.CurrentWare(), nullptr);
    EXPECT_EQ(chart.WareID(), "");
}

} // namespace
