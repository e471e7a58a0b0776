/*
 * Checks the funds screens: the list of money movements, the summary of figures and the totals of
 * holdings. Real transfers in the sandbox or scripted answers supply the data, and the tests
 * compare the displayed text, the colours and the visible columns. Refused queries are mixed in to
 * show that the lines on display stay.
 */
#include "tests/support/testing.h"

#include "controls/theme/theme.h"
#include "core/settings/self_params.h"
#include "sandbox/exchange/commands.h"
#include "screens/trading/funds/funds_detail_frame.h"
#include "screens/trading/funds/hold_total_frame.h"
#include "screens/trading/funds/money_frame.h"
#include "tests/screens/support/screen_test.h"

#include <QTreeWidget>

using testing::ElementsAre;

namespace {

using Funds = ScreenTest;

// Walks the whole tree in display order and joins each item's cells with single spaces. Trimming
// removes the gaps left by empty cells at either end.
QStringList Lines(QWidget* screen)
{
    QStringList lines;
    for (QTreeWidgetItemIterator item(Child<QTreeWidget>(screen, "lvMoney")); *item; ++item) {
        QStringList cells;
        for (int column = 0; column < (*item)->columnCount(); ++column)
            cells << (*item)->text(column);
        lines << cells.join(' ').trimmed();
    }
    return lines;
}

} // namespace

TEST_F(Funds, TheDetailNamesEachMovementAndOutlivesAFailedQuery)
{
    Exchange().Transfer("100001", "500.5"_c);
    Exchange().Transfer("100001", -200);
    auto* screen = Open<TVQFrameMoneyMoreEx>();
    EXPECT_THAT(Lines(screen), ElementsAre("收入 入金 500.50", "支出 出金 -200.00"));
    SaveScreen(screen, "funds_detail");

    Script().RefuseNext(exchange::QUERY_MOVEMENTS, "忙");
    screen->QueryFundsDetail();
    EXPECT_EQ(Lines(screen).size(), 2);
    // A successful query replaces the lines, so the count stays at 2 and does not grow to 4.
    screen->QueryFundsDetail();
    EXPECT_EQ(Lines(screen).size(), 2);
}

TEST_F(Funds, TheSummaryShowsFiguresAsSentAndOnlyThoseSwitchedOn)
{
    TConfig& config = GetSelfParams().Config;
    config.StampVisible = true;
    config.RZRHVisible = false;
    auto* screen = Open<TVQFrameMoneyEx>();
    // \1 parts the fields and \6 ends a row. The three-digit \001 is needed before a digit, as
    // \11.5 would be read as the character \11 followed by ".5". The blank OTHERIN shows as 0.00,
    // STAMP keeps its 1.5 unpadded, and RZIN stays hidden with its group switched off.
    Script().AnswerNext(exchange::QUERY_MONEY_SUMMARY, "OTHERIN\1STAMP\1RZIN\6 \0011.5\0017\6");
    screen->QueryMoney();
    EXPECT_EQ(Lines(screen).at(3), "其他收入 0.00 其他支出 0.00 印花税 1.5");
    EXPECT_EQ(Lines(screen).at(4), "可取资金 0.00 持有货款 0.00");

    const QStringList shown = Lines(screen);
    Script().RefuseNext(exchange::QUERY_MONEY_SUMMARY, "忙");
    screen->QueryMoney();
    EXPECT_EQ(Lines(screen), shown);
}

TEST_F(Funds, OnlyALossIsGreenAndPickUpCanBeSwitchedOff)
{
    GetSelfParams().Config.THVisible = false;
    // The two rows sit on either side of the border: -0.01 is a loss and green, while exactly 0 is
    // not and takes the red.
    Script().AnswerNext(exchange::QUERY_HOLDINGS, "WAREID\1HOLDLOSS\6A\1-0.01\6B\0010\6");
    const GridDriver grid(Open<TVQFrameHoldTotal>());
    EXPECT_EQ(grid.CellColor(0, "HOLDLOSS"), QColor(0, 0x80, 0));
    EXPECT_EQ(grid.CellColor(1, "HOLDLOSS"), ToQColor(Theme().UI_COLOR_RED));
    EXPECT_FALSE(grid.VisibleFields().contains("OPT"));
}
