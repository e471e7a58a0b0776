/*
 * Checks how packed snapshot records become slot values, first through the decoder alone and then
 * through the manager and the named ware properties. A record starts with a bitmap of the fields
 * present, followed by their numbers in field order, with the ware key as field 1. The decoder is
 * given a function that supplies the price decimals.
 */
#include "tests/market/support/market_test.h"

#include "market/quotes/snapshot_decoder.h"
#include "market/quotes/ware_property.h"

using namespace QuoteSlot;

namespace {

using Records = std::vector<std::pair<int, std::vector<SlotValue>>>;

Records DecodeAll(const QByteArray& bytes, int decimals = 2)
{
    // A copy of exactly that length, so that the sanitizer sees a read beyond it.
    const std::vector<char> exact(bytes.begin(), bytes.end());
    TMapProtoClass decoder(QByteArrayView(exact.data(), bytes.size()), [decimals](int) { return decimals; });
    Records records;
    // One record object serves the whole run, so its values are copied out before the next Decode
    // call.
    for (SnapshotRecord record; decoder.Decode(record);)
        records.push_back({record.key, {record.Values().begin(), record.Values().end()}});
    return records;
}

TEST(SnapshotDecoder, ReadsTheBitmapHighByteFirstAndNumbersLowGroupFirst)
{
    // Counted from the top bit as 0, the bits set in 4004 are 1 and 13: the key and SaleNum3. 07
    // is the key, and d0 0f is 0x50 + (0x0f << 7) = 80 + 1920 = 2000.
    EXPECT_EQ(DecodeAll(QByteArray::fromHex("400407d00f")), (Records{{7, {{SaleNum1 + 2, 2000}}}}));
    EXPECT_EQ(DecodeAll({}), Records());
}

TEST(SnapshotDecoder, ScalesEachKindOfField)
{
    // Prices are scaled by the ware's decimals and kept to four places, so 1.23445 goes to the
    // even 1.2344. Volumes ignore the decimals. Rates are hundredths with the sign in the lowest
    // bit: 250 stands for 125, 249 for -125 and 1 for -1.
    const struct {
        int field;
        std::uint64_t number;
        int decimals;
        SlotValue expected;
    } cases[] = {
        {16, 123456, 2, {NewPrice, "1234.56"_c}}, {16, 123456, 4, {NewPrice, "12.3456"_c}},
        {16, 123456, 0, {NewPrice, 123456}},      {16, 123445, 5, {NewPrice, "1.2344"_c}},
        {16, 123456, 255, {NewPrice, 0}},         {18, 123456, 3, {ContNum, 123456}},
        {14, 250, 3, {NumRate, "1.25"_c}},        {15, 249, 0, {UpLoseRate5, "-1.25"_c}},
        {15, 1, 2, {UpLoseRate5, "-0.01"_c}},
    };
    for (const auto& [field, number, decimals, expected] : cases)
        EXPECT_EQ(DecodeAll(Snapshot({{1, 1}, {field, number}}), decimals), (Records{{1, {expected}}})) << field;
}

TEST(SnapshotDecoder, PassesOverFieldsThatItDoesNotKnow)
{
    // The numbers of unknown fields must still be read past, or the second record would start in
    // the wrong place.
    const QByteArray bytes = Snapshot({{1, 1}, {30, ~0ULL}, {38, 5}, {39, 300}, {45, 1}}) + Snapshot({{1, 2}});
    EXPECT_EQ(DecodeAll(bytes), (Records{{1, {{SaleNum1 + 4, 5}}}, {2, {}}}));
}

TEST(SnapshotDecoder, StopsAtADamagedRecordAndKeepsTheEarlierOnes)
{
    const QByteArray good = Snapshot({{1, 1}, {18, 5}});
    // In turn: no key, a volume and a price too large for a Currency, a number of eleven bytes,
    // and a tenth byte of 2, which would need bit 64. The good record behind the damage is not
    // read either.
    const QByteArray damaged[] = {
        Snapshot({{18, 5}}),
        Snapshot({{1, 2}, {18, 1ULL << 60}}),
        Snapshot({{1, 2}, {16, 1ULL << 62}}),
        QByteArray::fromHex("400402"
                            "8080808080808080808000"),
        QByteArray::fromHex("400402"
                            "80808080808080808002"),
    };
    for (const QByteArray& record : damaged)
        EXPECT_EQ(DecodeAll(good + record + good), (Records{{1, {{ContNum, 5}}}})) << record.toHex().constData();

    const QByteArray second = Snapshot({{1, 300}, {16, 123456}, {38, 70000}});
    // A record cut off at any byte is dropped whole, even where its key and price were complete.
    for (int length = 0; length < second.size(); ++length)
        EXPECT_EQ(DecodeAll(good + second.first(length)).size(), 1u) << length;
}

TEST_F(MarketTest, EveryFieldOfASnapshotReachesThePropertyOfItsName)
{
    const QStringList names = QString("Key BuyPrice1 BuyPrice2 BuyPrice3 BuyNum1 BuyNum2 BuyNum3 SalePrice1 SalePrice2 "
                                      "SalePrice3 SaleNum1 SaleNum2 SaleNum3 NumRate UpLoseRate5 NewPrice AvgPrice "
                                      "ContNum NowNum InSideNum ContMoney StockMarket FlowMarket HighPrice LowPrice "
                                      "OpenPrice YClosePrice HoldNum FlowNum - BuyPrice4 BuyPrice5 BuyNum4 BuyNum5 "
                                      "SalePrice4 SalePrice5 SaleNum4 SaleNum5")
                                  .split(' ');
    // An index keeps the market values that it is sent.
    std::map<int, std::uint64_t> fields{{1, 3}};
    // The factors make the decoded value equal the field number: field 14 is sent as 2800, which
    // is 1400 hundredths, or 14. NumRate also contains Num, so Rate is tested first.
    for (int field = 2; field <= names.size(); ++field)
        fields[field] = std::uint64_t(field)
                        * (names[field - 1].contains("Rate")  ? 200
                           : names[field - 1].contains("Num") ? 1
                                                              : 100);
    // Key 99 belongs to no ware, and its record must not hold up the next one.
    Apply(DataKind::Snapshot, Snapshot({{1, 99}, {16, 5}}) + Snapshot(fields));

    for (int field = 2; field <= names.size(); ++field) {
        if (field != 30)
            EXPECT_EQ(FindWareProperty(names[field - 1].toLower())->Get(Ware("01IX")).AsCurrency(), field);
    }
    EXPECT_EQ(FindWareProperty("WareName")->Get(Ware("01ix")).AsString(), "指数");
    EXPECT_EQ(FindWareProperty("Nothing"), nullptr);
}

} // namespace
