/*
 * Tests the rules behind the market pane without opening a window: the text, colour and flash of a
 * quote cell, the text of a pushed quote, the extra lines of a subscription, the detail address
 * and the wording of ex-rights. Wares and records are filled by hand with just the values that
 * matter, and the whole result is compared.
 */
#include "tests/support/testing.h"

#include "market/quotes/current_list.h"
#include "market/quotes/ware.h"
#include "market/quotes/ware_property.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "screens/framework/market/cqcx_info_form.h"
#include "screens/framework/market/market_layout.h"
#include "screens/framework/market/market_rules.h"
#include "screens/framework/market/quote_cell.h"

#include <QTemporaryDir>

namespace {

const QColor RISE(255, 60, 57);
const QColor FALL(0, 231, 0);
const QColor WHITE(255, 255, 255);

TEST(QuoteCell, TextFollowsTheFormat)
{
    // Format "-1" takes the ware's own decimals, 3 here, so 5.2 becomes 5.200, while an empty
    // format adds none. A percent format appends the sign without multiplying. 93005 is read as a
    // time with its leading zero restored, 09:30:05. The big-money formats divide by 10,000: 23500
    // gives 2.35万.
    const struct {
        const char* id;
        const char* format;
        Currency value;
        const char* text;
    } cases[] = {
        {"NewPrice", "-1", "5.2"_c, "5.200"},
        {"NewPrice", "", "5.2"_c, "5.2"},
        {"NewPrice", "0.00%", "-1.5"_c, "-1.50%"},
        {"NewPrice", "DATE", 20260105, "2026-01-05"},
        {"NewPrice", "TIME", 93005, "09:30:05"},
        {"NewPrice", "BIGMONEY", 23500, "2.35万"},
        {"NewPrice", "BIGMONEYINT", 120000, "12万"},
        {"NewPrice", "-1", 0, "--"},
        {"wareid", "", 0, "TEA01"},
        {"WareID", "0.00", 0, ""},
        {"NoSuchValue", "", 0, ""},
    };
    for (const auto& each : cases) {
        TWareClass ware({.wareId = "TEA01", .decimals = 3});
        ware.SetValue(QuoteSlot::NewPrice, each.value);
        // A numeric zero shows as "--". An id is found whatever its case, and a text property
        // appears only without a number format. An unknown id gives an empty text, not an error.
        EXPECT_EQ(QuoteText({.Property = FindWareProperty(each.id), .Format = each.format}, ware), each.text)
            << each.id << ' ' << each.format;
    }
}

TEST(QuoteCell, ZeroIsAFigureOnlyForATradedWareInAColumnThatAsks)
{
    // No price is set, so UpLose is zero in all four cases. "0.00" needs the column's flag, a
    // volume above zero and a ware that is not an index; taking away any one of them gives "--".
    const auto text = [](bool judge, int volume, bool isIndex) {
        TWareClass ware({.isIndex = isIndex});
        ware.SetValue(QuoteSlot::ContNum, volume);
        return QuoteText({.Property = FindWareProperty("UpLose"), .Format = "-1", .JudgeContNum = judge}, ware);
    };
    EXPECT_EQ(text(true, 5, false), "0.00");
    EXPECT_EQ(text(false, 5, false), "--");
    EXPECT_EQ(text(true, 0, false), "--");
    EXPECT_EQ(text(true, 5, true), "--");
}

TEST(QuoteCell, ColourFollowsTheComparison)
{
    // Compare "0" uses the column's own colour, "1" compares with the previous close of 100, and
    // "2" looks at the sign. A price of 0 under "1" is white although it is below 100, since it
    // means that there is no price yet.
    const struct {
        const char* compare;
        Currency value;
        QColor color;
    } cases[] = {
        {"0", 101, Qt::yellow}, {"1", 101, RISE}, {"1", 100, WHITE}, {"1", 99, FALL},  {"1", 0, WHITE},
        {"2", 1, RISE},         {"2", 0, WHITE},  {"2", -1, FALL},   {"", 101, WHITE},
    };
    for (const auto& each : cases) {
        TWareClass ware;
        ware.SetValue(QuoteSlot::YClosePrice, 100);
        ware.SetValue(QuoteSlot::NewPrice, each.value);
        const TColDataRcd column{.Property = FindWareProperty("NewPrice"), .Compare = each.compare, .Color = clYellow};
        EXPECT_EQ(QuoteColor(column, ware), each.color) << each.compare << ' ' << each.value.ToString();
    }
}

TEST(QuoteCell, AFlashEndsOrFadesBeforeItsRepaintsDo)
{
    // The first kind stays fully blue up to 560 and is gone at 561; the second fades and is gone
    // at 1120. Both repaint times, 840 and 1680, are longer, so a last repaint clears the cell. If
    // repainting stopped first, the blue would stay.
    EXPECT_EQ(FlashColor(0, 560), QColor(0, 0, 255));
    EXPECT_EQ(FlashColor(0, 561), std::nullopt);
    EXPECT_EQ(FlashRepaintTime(0), 840);
    EXPECT_EQ(FlashColor(1, 279), QColor(0, 0, 236));
    EXPECT_EQ(FlashColor(1, 1119), QColor(0, 0, 59));
    EXPECT_EQ(FlashColor(1, 1120), std::nullopt);
    EXPECT_EQ(FlashRepaintTime(1), 1680);
}

TEST(MarketRules, PushedQuoteListsAsksDownwardsAndBidsUpwards)
{
    TWareClass ware({.wareId = "TEA01", .name = "普洱"});
    ware.SetValue(QuoteSlot::YClosePrice, 100);
    ware.SetValue(QuoteSlot::NewPrice, "1234.5"_c);
    // The five levels lie in consecutive slots, so + 4 is the fifth. Only an outer price and an
    // opposite outer volume are filled on each side, which would reveal a swapped order.
    ware.SetValue(QuoteSlot::SalePrice1 + 4, 105);
    ware.SetValue(QuoteSlot::SaleNum1, 7);
    ware.SetValue(QuoteSlot::BuyPrice1, 99);
    ware.SetValue(QuoteSlot::BuyNum1 + 4, 9);
    // LOSS and RATE stay 0 although the price and the close differ: the text does not work them
    // out from these two.
    EXPECT_EQ(PushedQuoteText(ware).replace('\1', '|'),
              "WAREID=TEA01|Name=普洱|YAP=100|LIMITUP=0|LIMITDOWN=0|NP=1234.5|LOSS=0|RATE=0|"
              "SP5=105|SN5=0|SP4=0|SN4=0|SP3=0|SN3=0|SP2=0|SN2=0|SP1=0|SN1=7|"
              "BP1=99|BN1=0|BP2=0|BN2=0|BP3=0|BN3=0|BP4=0|BN4=0|BP5=0|BN5=9");
}

TEST(MarketRules, SubscriptionOfAnEmptyWareAsksForEverything)
{
    TWareClass ware;
    // A ware without data has no last index, which is sent as -1. Bars also carry a record count,
    // ticks do not.
    EXPECT_EQ(SubscriptionExtra(PushKind::DayBars, ware, TickRows(1080, 14)).ToLines(),
              QStringList({"RcdCnt=40", "MinIdx=-1"}));
    EXPECT_EQ(SubscriptionExtra(PushKind::Ticks, ware, 40).ToLines(), QStringList("TickIdx=-1"));
}

TEST(MarketRules, IdsCannotChangeTheDetailAddress)
{
    // The slash in the block id is escaped, so it cannot add a path step. The "<BLOCKID>" inside
    // the ware id is escaped too and not filled in, as would happen if the places were replaced
    // one after the other.
    EXPECT_EQ(WareDetailAddress("http://h/<BLOCKID>?w=<WAREID>", {"../", "A&b=<BLOCKID>"}),
              "http://h/..%2F?w=A%26b%3D%3CBLOCKID%3E");
}

TEST(ExRightsText, NamesOnlyWhatWasGivenInTheLanguageFilesWords)
{
    CqcxFormats formats;
    const CqcxRecord bonus{.date = 20260105, .base = 10, .shares = 2, .dividend = "1.5"_c};
    // The same field of shares is worded as a rights issue when there is a price, and as a bonus
    // when there is none. A dividend of zero is not mentioned.
    EXPECT_EQ(formats.TextOf({.date = 20260105, .base = 10, .shares = 3, .price = 60}),
              "2026-01-05(每10股 配3股,价格60元/股)");
    EXPECT_EQ(formats.TextOf(bonus), "2026-01-05(每10股 送2股 红利1.5元)");

    const QTemporaryDir folder;
    // The file rewords one phrase only. The others keep their built-in wording, as the dividend in
    // the result shows.
    ASSERT_TRUE(WriteTextFile(folder.filePath("Market.ini"), "[TFrmCqcxInfo]\ncqcx_NumSend=bonus %d\n"));
    formats.Load(IniFile(folder.filePath("Market.ini")));
    EXPECT_EQ(formats.TextOf(bonus), "2026-01-05(每10股 bonus 2 红利1.5元)");
}

} // namespace
