/*
 * Builds the bytes that the market tests feed in and sets up the small market that receives them.
 * The push helpers share one little-endian writer and put the same ids in front, so their pushes
 * all address the same ware. The constructor fixes the clock, loads blocks and wares, then
 * attaches the chart and starts recording requests. After that, tests apply pushes, raise the
 * chart's signal through WantBars and read the results back.
 */
#include "tests/market/support/market_test.h"

#include "market/formula/tech_class.h"
#include "platform/code_page.h"

#include <QDataStream>

namespace {

template <typename... Numbers>
QByteArray Bytes(Numbers... numbers)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    // Without this, QDataStream would write each float as an eight-byte double. Integers are as
    // wide as their C++ type, so a plain -1 fills four bytes.
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    (stream << ... << numbers);
    return bytes;
}

QByteArray Ids()
{
    // Two bytes of block id and sixteen of ware id. The ware id carries a space as well as zero
    // padding, and both have to be stripped for the ware to be found.
    return "01" + QByteArray("A1 ").leftJustified(16, '\0');
}

QByteArray BarRecords(const std::vector<Bar>& bars)
{
    QByteArray bytes;
    for (const Bar& bar : bars)
        bytes += Bytes(bar.time, bar.open, bar.high, bar.low, bar.close, bar.volume, bar.amount, -1, bar.holding);
    return bytes;
}

} // namespace

QByteArray BaseText(const QString& text)
{
    return ToCodePage(QString(text).replace('|', FIELD_SEPARATOR).replace(';', RECORD_SEPARATOR));
}

MarketSeconds At(int yyyymmdd, int hhmmss)
{
    const QDate date(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
    // Reading the time as UTC keeps the result the same in every time zone; 93000 becomes
    // 09:30:00.
    return QDateTime(date, QTime(hhmmss / 10000, hhmmss / 100 % 100, hhmmss % 100), Qt::UTC).toSecsSinceEpoch();
}

QByteArray BarsPush(const std::vector<Bar>& bars)
{
    return Ids() + '?' + BarRecords(bars);
}

QByteArray PastMinutesPush(std::uint32_t dayIndex, const std::vector<Bar>& bars)
{
    // The date in the header is fixed, so a chart that shows the right days must have taken them
    // from the bars.
    return Bytes(dayIndex, At(20240301)) + BarsPush(bars);
}

QByteArray TrendPush(MarketSeconds day, const std::vector<TrendPoint>& points)
{
    QByteArray bytes = Bytes(day) + Ids() + Bytes(10.0f, 11.0f, 9.0f);
    for (const TrendPoint& point : points)
        bytes += Bytes(point.time, point.price, point.volume, point.amount, -1, point.holding);
    return bytes;
}

QByteArray TicksPush(const std::vector<Tick>& ticks)
{
    QByteArray bytes = Ids();
    for (const Tick& tick : ticks)
        bytes += Bytes(tick.time, tick.price, tick.volume, tick.direction);
    return bytes;
}

QByteArray Snapshot(const std::map<int, std::uint64_t>& fields)
{
    // The field bits come first, in words of two bytes with 15 fields each. Fields count from 1,
    // and the map must not be empty, as its last key sets the number of words: field 16 needs two.
    QByteArray bytes(qsizetype(2) * ((fields.rbegin()->first + 14) / 15), '\0');
    // The top bit of a word says that another word follows, so the last one stays without it. This
    // has to happen before values are appended, since the loop ends at the size.
    for (int word = 0; word + 2 < bytes.size(); word += 2)
        bytes[word] = '\x80';
    for (auto [field, value] : fields) {
        // Skips the top bit of each word: field 16 is bit 17, which is 0x40 in byte 2.
        const int bit = (field - 1) / 15 * 16 + (field - 1) % 15 + 1;
        bytes[bit / 8] = static_cast<char>(bytes[bit / 8] | 0x80 >> bit % 8);
        // Seven bits per byte, lowest first, with the top bit set while more follow: 300 becomes
        // 172 and 2. The map's order keeps the values in the order of their bits.
        for (; value > 127; value /= 128)
            bytes += static_cast<char>(128 + value % 128);
        bytes += static_cast<char>(value);
    }
    return bytes;
}

std::vector<Currency> ChartSeries(const TTechViewControl& chart, const QString& name)
{
    const TValueList* series = chart.Pane(0).FindSeries(name);
    return series ? series->Values : std::vector<Currency>();
}

void PrintTo(const Bar& bar, std::ostream* out)
{
    *out << DateNumber(bar.time) << ' ' << TimeNumber(bar.time) << ": " << bar.open << ' ' << bar.high << ' ' << bar.low
         << ' ' << bar.close << ' ' << bar.volume << ' ' << bar.amount << ' ' << bar.holding;
}

SmallMarket::SmallMarket()
{
    environment.now = [] { return QDateTime(QDate(2024, 3, 13), QTime(10, 0)); };
    manager.BlockInfo().AddData(BaseText("Ver=7|BID=01|BN=茶叶|LV=5|SEQ=2|DEF=Y|SL=09:30-09:34|WL=01A1,01A2,01IX;"
                                         "BID=02|BN=金属|LV=3|SEQ=1|WL=02B1"),
                                true);
    Apply(DataKind::WareInfo,
          BaseText("KEY=1|BID=01|WID=A1|WN=普洱熟茶|BD=20200102;KEY=2|BID=01|WID=A2|WN=安溪铁观音|DEC=3|CP=0.005;"
                   "KEY=3|BID=01|WID=IX|WN=指数|ZS=Y;KEY=4|BID=02|WID=B1|WN=白银"));
    manager.LoadBaseData();
    Apply(DataKind::BlockDate, BaseText("BID=01|TD=20240313|FD=20240313;BID=02|TD=20240313|FD=20240313"));
    manager.SetTechView(&chart);
    // Connected last, so that requests raised during set-up are not recorded.
    QObject::connect(&manager, &TMarketManageClass::OnRequestData, &manager,
                     [this](const HistoryRequest& request) { requests.push_back(request); });
}

SmallMarket::~SmallMarket()
{
    ClearFlashTable();
}

TWareClass& SmallMarket::Ware(const QString& key)
{
    if (TWareClass* ware = manager.WareList().FindWare(key))
        return *ware;
    // A wrong key ends the test here and does not hand out a null ware.
    throw std::runtime_error("There is no ware " + key.toStdString());
}

void SmallMarket::Quote(const QString& key, std::initializer_list<SlotValue> values)
{
    Ware(key).ApplyQuote(values, TickCount());
}

void SmallMarket::WantBars(int count)
{
    chart.History().barsWanted = count;
    // The permission is withdrawn before the signal, so a test that finds it true afterwards knows
    // that the manager gave it back.
    chart.SetAllowRequest(false);
    emit chart.OnApplyData();
}

QStringList SmallMarket::Rows()
{
    QStringList ids;
    for (int row = 0; row < manager.CurrentList().GetCount(); ++row)
        ids << manager.CurrentList().GetWare(row)->WareID();
    return ids;
}
