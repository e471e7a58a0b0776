/*
 * Feeds block, ware, category, trade date and day index texts to the market manager and checks
 * what it holds afterwards. In the block and ware texts given to AddData and Apply, ';' separates
 * records and '|' separates fields. Arrival and taking effect are separate steps: a full block
 * text or a changed ware name shows after LoadFromImage or LoadBaseData, while a block
 * modification or a push shows at once. The fixture starts with blocks 01 and 02 and four wares.
 */
#include "tests/market/support/market_test.h"

#include "market/series/cont_dtl.h"
#include "market/series/min1.h"

using namespace QuoteSlot;
using testing::ElementsAre;

namespace {

TEST_F(MarketTest, BlocksAreLoadedInTheirDisplayOrder)
{
    TBlockInfoClass& blocks = manager.BlockInfo();
    EXPECT_EQ(blocks.GetVersion(), "7");
    EXPECT_EQ(blocks.GetSWBlockList(), "02,01,");
    EXPECT_TRUE(blocks.GetBlock(1).isDefault);
    EXPECT_THAT(blocks.GetBlock(1).wareKeys, ElementsAre("01A1", "01A2", "01IX"));
    // No block 99 is loaded, so 5 is the answer for an unknown block.
    EXPECT_EQ(blocks.GetLevel("99"), 5);

    // The second byte of 東 is "|" in the code page; the name is cut between characters.
    const QString name = QString("東").repeated(16);
    // With false the text is unfinished, and this record ends in the next part. Sixteen characters
    // of two bytes take 32 bytes, of which fifteen characters stay.
    blocks.AddData(BaseText("BN=" + name + "|WL=01ABCDEFGHIJKLMNOP"), false);
    // The empty record between the two semicolons makes no block, and the text ends at the zero
    // byte, so BID=y is left out and two blocks remain.
    blocks.AddData(BaseText(";;BID=x|SW=N|SEQ=1") + '\0' + BaseText(";BID=y"), true);
    EXPECT_EQ(blocks.GetSWBlockList(), "02,01,");
    blocks.LoadFromImage();
    ASSERT_EQ(blocks.GetCount(), 2);
    // The first record has no BID, so its block goes by the first ten characters of the name. It
    // has no SW either and is still listed, whereas SW=N keeps the other block out.
    EXPECT_EQ(blocks.GetSWBlockList(), name.left(10) + ",");
    EXPECT_EQ(blocks.GetBlock(0).name, name.left(15));
    EXPECT_THAT(blocks.GetBlock(0).wareKeys, ElementsAre("01ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(blocks.GetLevel("X"), 1);
    EXPECT_EQ(blocks.GetVersion(), "7");
}

TEST_F(MarketTest, ABlockModificationHasOtherDefaultsAndKeepsTheWaresUntilTheNextLoad)
{
    TBlockInfoClass& blocks = manager.BlockInfo();
    const SignalCount changes(manager, &TMarketManageClass::OnBlockInfoChange);
    blocks.AddData(BaseText("ST=D"), true);
    EXPECT_EQ(changes.count, 0);
    // Unlike in a full load, a missing SW takes block 01 off the list, a missing LV means level 0,
    // and the last record, which has no BID, is dropped.
    blocks.AddData(BaseText("ST=M|Ver=8|BID=01|BN=名茶|WL=01A2;BID=03|BN=新|SW=Y|LV=2|SEQ=9|WL=03C1;BN=无"), true);

    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(blocks.GetVersion(), "7");
    EXPECT_EQ(blocks.GetSWBlockList(), "02,03,");
    EXPECT_EQ(blocks.FindBlock("01")->name, "名茶");
    EXPECT_EQ(blocks.GetLevel("01"), 0);
    EXPECT_EQ(blocks.FindBlock("01")->wareKeys.size(), 3);

    blocks.LoadFromImage();
    EXPECT_EQ(blocks.GetCount(), 3);
    EXPECT_THAT(blocks.FindBlock("01")->wareKeys, ElementsAre("01A2"));
    EXPECT_TRUE(blocks.FindBlock("01")->isDefault);
}

TEST_F(MarketTest, ReloadingKeepsTheWaresThatStayAndLetsGoOfTheOthers)
{
    Quote("01A2", {{NewPrice, 7}, {ContNum, 5}});
    manager.CurrentList().SetWareList({"01A1", "01A2"});
    manager.ShowWare("01", "A1", csMinLine);
    chart.show();

    Apply(DataKind::WareInfo, BaseText("ST=D"));
    // The first record is usable; the others have a negative key, no WID or no BID. A2 returns
    // under key 12 in place of 2, so it is matched by block and id and keeps its values.
    Apply(DataKind::WareInfo, BaseText("KEY=12|BID=01|WID=A2;KEY=-1|BID=01|WID=N;KEY=5|BID=01;KEY=6|WID=N"));
    manager.LoadBaseData();

    EXPECT_THAT(manager.WareList().GetWareKeys(), ElementsAre("01A2"));
    const TWareClass& kept = *manager.WareList().FindWareByKey(12);
    EXPECT_EQ(kept.GetValue(NewPrice), 7);
    EXPECT_EQ(kept.WareName(), "A2");
    EXPECT_EQ(kept.DigitNum(), 2);
    EXPECT_EQ(kept.ChgPrice(), "0.01"_c);
    EXPECT_EQ(manager.WareList().FindWareByKey(2), nullptr);

    EXPECT_EQ(manager.CurrentWare(), nullptr);
    EXPECT_EQ(chart.Ware(), nullptr);
    EXPECT_TRUE(chart.isHidden());
    // The list no longer counts A2 after the reload, so raising its volume from 5 to 50 must leave
    // the totals empty.
    Quote("01A2", {{ContNum, 50}});
    EXPECT_EQ(manager.CurrentList().Totals(), ListTotals());
}

TEST_F(MarketTest, AWareAddedByAPushJoinsTheListThatShowsItsBlock)
{
    const struct {
        ListKind kind;
        const char* blockId;
        const char* filter;
        bool joins;
    } cases[] = {{ListKind::OneBlock, "01", "", true},
                 {ListKind::OneBlock, "02", "", false},
                 {ListKind::AllWares, "", ",01,", true},
                 {ListKind::AllWares, "", ",02,", false},
                 {ListKind::Custom, "01", "", false}};
    int key = 10;
    for (const auto& [kind, blockId, filter, joins] : cases) {
        // A new key and id in each round keep a ware from an earlier round from satisfying the
        // checks.
        const QString id = "N" + QString::number(++key);
        manager.SetBlockFilter(filter);
        manager.CurrentList().SetKind(kind, blockId);
        manager.CurrentList().SetWareList({});
        manager.WareList().ApplyPush(0xF016, QString("ST=M\1KEY=%1\1BID=01\1WID=%2\1WN=新茶").arg(key).arg(id).toUtf8(),
                                     false);
        EXPECT_EQ(Ware("01" + id).WareName(), "新茶");
        EXPECT_TRUE(manager.BlockInfo().FindBlock("01")->wareKeys.contains("01" + id));
        // The block takes the ware in every case; whether a row appears depends on the kind of
        // list, its block and the filter.
        EXPECT_EQ(Rows().contains(id), joins) << key;
    }
}

TEST_F(MarketTest, AModifiedWareChangesWithTheNextLoad)
{
    // Block 99 does not exist, so the second record adds no ware.
    Apply(DataKind::WareInfo, BaseText("ST=M|KEY=1|BID=01|WID=A1|WN=改名;KEY=9|BID=99|WID=Z"));
    EXPECT_EQ(Ware().WareName(), "普洱熟茶");
    manager.LoadBaseData();
    EXPECT_EQ(Ware().WareName(), "改名");
    EXPECT_EQ(manager.WareList().GetCount(), 4);
}

TEST_F(MarketTest, CategoriesBecomeBlockFilters)
{
    Apply(DataKind::Category, BaseText("旧=01"));
    // The second text replaces the first. An entry without a name is dropped, while one without
    // ids stays with an empty filter.
    Apply(DataKind::Category, BaseText("金属=02,03;=01;全部="));
    EXPECT_THAT(manager.Categories().GetCategories(),
                ElementsAre(WareCategory{"金属", ",02,03,"}, WareCategory{"全部", ""}));

    const SignalCount changes(manager, &TMarketManageClass::OnBlockInfoChange);
    // Of the three filter calls one is reported: the first comes while the base data are not
    // ready, and the last sets the filter that is already set.
    manager.SetBaseDataReady(false);
    manager.SetBlockFilter(",01,");
    manager.SetBaseDataReady(true);
    manager.SetBlockFilter(",02,03,");
    manager.SetBlockFilter(",02,03,");
    EXPECT_EQ(changes.count, 1);
    EXPECT_THAT(manager.WareList().GetWareKeys(), ElementsAre("02B1"));
    EXPECT_EQ(manager.WareList().FindBlockID("A2"), "01");
}

TEST_F(MarketTest, ALaterTradeDateEmptiesTheBlocksThatItNames)
{
    for (const char* key : {"01A1", "01IX", "02B1"})
        Quote(key, {{NewPrice, 7}, {ContNum, 10}});
    manager.CurrentList().SetWareList({"01A1", "02B1"});
    Apply(DataKind::Min1, BarsPush({{.time = At(TODAY, 93000)}}));
    Apply(DataKind::ContDtlPart, TicksPush({{.time = At(TODAY, 93000)}}));

    Apply(DataKind::BlockDate, BaseText("BID=01|FD=20240313"));
    EXPECT_EQ(Ware().GetValue(NewPrice), 7);
    // Block 99 is unknown, and its later date must not become the manager's trade date.
    Apply(DataKind::BlockDate, BaseText("BID=99|FD=20250101\r\nBID=01|FD=20240314"));

    EXPECT_EQ(manager.GetTradeDate(), At(20240314));
    EXPECT_EQ(Ware().GetTradeDate(), 20240314);
    EXPECT_EQ(Ware("02B1").GetTradeDate(), TODAY);
    EXPECT_EQ(Ware().Values(), QuoteValues());
    EXPECT_TRUE(Ware("01IX").IsExponent());
    // Two listed wares had volume 10 each; emptying 01A1 takes its share out.
    EXPECT_EQ(manager.CurrentList().Totals().volume, 10);
    EXPECT_EQ(Ware().GetMin1().GetCount(), 0);
    // The minute bars go with the old day, but the tick part stays.
    EXPECT_EQ(Ware().GetContDtlPart().GetCount(), 1);
}

TEST_F(MarketTest, ANewDayPushResetsEvenOnTheSameDate)
{
    Quote("01A1", {{NewPrice, 7}});
    manager.ShowWare("01", "A1", csMinLine);
    // This push resets the block on an unchanged date, whereas a BlockDate text with the same date
    // leaves the values alone.
    manager.WareList().ApplyPush(0xF050, BaseText("BID=01|FD=20240313"), false);
    EXPECT_EQ(Ware().GetValue(NewPrice), 0);
    EXPECT_EQ(chart.WareID(), "");
    manager.ShowWare("01", "A1", csMinLine);
    EXPECT_EQ(chart.WareID(), "A1");
}

TEST_F(MarketTest, DayIndexesHoldForOneTradingDay)
{
    // There is no ware 01ZZ, and its entry is passed over.
    Apply(DataKind::WareIndex, BaseText("01A1=4;01ZZ=2;02B1=-1"));
    EXPECT_EQ(Ware().DataIndex(), 4);
    EXPECT_EQ(Ware("02B1").DataIndex(), -1);
    Apply(DataKind::BlockDate, BaseText("BID=01|FD=20240313"));
    EXPECT_TRUE(requests.empty());

    Apply(DataKind::BlockDate, BaseText("BID=01|FD=20240314"));
    EXPECT_THAT(requests, ElementsAre(WareIndexRequest()));
    EXPECT_EQ(Ware().DataIndexUpdateTime(), At(TODAY));
}

} // namespace
