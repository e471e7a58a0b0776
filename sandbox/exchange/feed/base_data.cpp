/*
 * Builds the feed's text answers from the seeded blocks and from the markets of the wares. Each
 * builder turns its input into records through `TextRecord`, and some put a version or a state
 * before the first record. Texts that may outgrow one body are split by `PackBodies` at record
 * borders. The text for all wares is a single body instead, so `WaresThatFit` measures the same
 * records beforehand.
 */
#include "sandbox/exchange/feed/base_data.h"

#include "platform/format.h"
#include "sandbox/exchange/feed/feed_records.h"
#include "sandbox/exchange/server/connection.h"
#include "sandbox/exchange/server/fields.h"

namespace exchange {
namespace {

constexpr char TRADING_MODE[] = "VQ";

/// What the answer for the wares leaves free for its version.
constexpr qsizetype VERSION_ROOM = 16;

// Separators stand between the fields, and one record separator ends each record, the last one
// too. Records can thus be joined with nothing between them.
QByteArray TextRecord(const QStringList& fields)
{
    return (fields.join(FIELD_SEPARATOR) + RECORD_SEPARATOR).toUtf8();
}

/// A field that stands before those of a text's first record.
QByteArray LeadingField(const QString& field)
{
    return (field + FIELD_SEPARATOR).toUtf8();
}

QString YesNo(bool value)
{
    return value ? "Y" : "N";
}

// `WaresThatFit` measures this very record, so a field added here is counted there as well.
QByteArray WareRecord(const WareMarket& market)
{
    const SeedWare& ware = market.Ware();
    return TextRecord({Format("KEY=%d", ware.key), "BID=" + ware.blockId, "WID=" + ware.id, "WN=" + ware.name,
                       Format("MID=%s", TRADING_MODE), Format("DEC=%d", ware.decimals), "CP=" + ware.tick.ToString(),
                       "BD=" + FeedDateText(market.DateOf(ware.historyDays)), "ZS=" + YesNo(ware.isIndex)});
}

QByteArrayList WareRecords(MarketSpan markets)
{
    QByteArrayList records;
    for (const WareMarket* market : markets)
        records.append(WareRecord(*market));
    return records;
}

} // namespace

// Adds up the encoded records until one would pass `MAX_BODY`, and returns the number before it.
// Wares after that one are not tried, even if they are shorter, because the answer holds a run
// from the first.
std::size_t WaresThatFit(MarketSpan markets)
{
    qsizetype length = VERSION_ROOM;
    for (std::size_t count = 0; count < markets.size(); ++count) {
        length += WareRecord(*markets[count]).size();
        if (length > MAX_BODY)
            return count;
    }
    return markets.size();
}

QByteArray BlocksText(const std::vector<SeedBlock>& blocks, MarketSpan markets, int version)
{
    QByteArray text = LeadingField(Format("Ver=%d", version));
    int order = 0;
    for (const SeedBlock& block : blocks) {
        QStringList keys;
        for (const WareMarket* market : markets) {
            // A ware belongs to the one block that it names, and keeps the order of `markets`
            // within it. A block without wares still gets a record, with an empty `WL`.
            if (market->Ware().blockId == block.id)
                keys.append(market->Key());
        }
        // `SEQ` counts from 1 in the order of the blocks.
        text += TextRecord({"BID=" + block.id, "BN=" + block.name, "SW=Y", Format("LV=%d", block.depth),
                            "SL=" + block.sessions, Format("SEQ=%d", ++order), "DEF=" + YesNo(block.isDefault),
                            "WL=" + keys.join(',')});
    }
    return text;
}

QByteArray WaresText(MarketSpan markets, int version)
{
    return LeadingField(Format("Ver=%d", version)) + WareRecords(markets).join();
}

QByteArrayList WareChangeTexts(MarketSpan markets)
{
    // `PackBodies` returns at least one body, so without this check an empty list would give a
    // message that holds only the state.
    return markets.empty() ? QByteArrayList() : PackBodies(LeadingField("ST=M"), WareRecords(markets));
}

QByteArray CategoriesText(const std::vector<SeedBlock>& blocks)
{
    // The hash has no order of its own, so this list keeps the categories in the order of their
    // first block.
    QStringList names;
    QHash<QString, QStringList> blockIds;
    for (const SeedBlock& block : blocks) {
        if (!names.contains(block.category))
            names.append(block.category);
        blockIds[block.category].append(block.id);
    }
    QByteArray text;
    for (const QString& name : names)
        text += TextRecord({name + "=" + blockIds[name].join(',')});
    return text;
}

QByteArray ExRightsText(MarketSpan markets)
{
    QByteArray text;
    for (const WareMarket* market : markets) {
        for (const SeedExRights& event : market->Ware().exRights) {
            text += TextRecord({"WID=" + market->Key(), "DT=" + FeedDateText(market->DateOf(event.daysAgo)),
                                Format("RT=%d:%d", event.base, event.shares), "RP=" + event.price.ToString(),
                                "ED=" + event.dividend.ToString()});
        }
    }
    return text;
}

QByteArray BlockDatesText(const std::vector<SeedBlock>& blocks, FeedTime date)
{
    QByteArray text;
    for (const SeedBlock& block : blocks)
        text += TextRecord({"BID=" + block.id, "TD=" + FeedDateText(date), "FD=" + FeedDateText(date)});
    return text;
}

QByteArrayList WareIndexTexts(MarketSpan markets)
{
    QByteArrayList records;
    // The number is the index of the last day with minutes, counted from 0: ten such days give 9.
    for (const WareMarket* market : markets)
        records.append(TextRecord({Format("%s=%d", market->Key(), market->MinuteDayCount() - 1)}));
    return PackBodies({}, records);
}

} // namespace exchange
