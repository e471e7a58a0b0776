/*
 * Turns the seed's wares into tradable ones with lot, fee and price limits, and looks them up by
 * id. The constructor does all of the filling, both of the vector and of the SQL table that other
 * queries join; afterwards the wares are only read. Pointers and references that `Find` and `Get`
 * give out point into that vector.
 */
#include "sandbox/exchange/books/wares.h"

#include "platform/format.h"
#include "platform/text.h"
#include "sandbox/exchange/server/fields.h"

namespace exchange {
namespace {

// The raw scale is 10000 to the unit, so these are 0.01, 0.0003, 0.1 and 0.5.
constexpr Currency HUNDREDTH = Currency::FromRaw(100);
constexpr Currency COMMISSION_RATE = Currency::FromRaw(3);
constexpr Currency DAILY_RANGE = Currency::FromRaw(1000);
constexpr Currency FREIGHT_RATE = Currency::FromRaw(5000);
constexpr char PER_UNIT_BLOCK[] = "02";
constexpr int FINE_DECIMALS = 3;
constexpr int FINE_LOT = 100;
constexpr int PICK_UP_EITHER_WAY = 2;

// Integer division drops the remainder: 1.2345 in steps of 0.01 is 12345 / 100 = 123 steps, or
// 1.23. The step must not be 0.
Currency CutDown(Currency value, Currency step)
{
    return step * (value.Raw() / step.Raw());
}

Ware WithTerms(const SeedWare& seed)
{
    Ware ware{seed};
    ware.lot = seed.decimals >= FINE_DECIMALS ? FINE_LOT : 1;
    ware.commissionIsRate = seed.blockId != PER_UNIT_BLOCK;
    ware.commission = ware.commissionIsRate ? COMMISSION_RATE : HUNDREDTH;
    ware.freightRate = FREIGHT_RATE;
    // The range is cut to whole ticks, so the limits lie on the tick grid when the close does. A
    // close of 10.05 with a tick of 0.01 gives 1.005, cut to 1.00, and limits of 11.05 and 9.05.
    const Currency range = CutDown(seed.previousClose * DAILY_RANGE, seed.tick);
    ware.limitUp = seed.previousClose + range;
    ware.limitDown = seed.previousClose - range;
    return ware;
}

} // namespace

Currency Ware::Fee(Currency price, std::int64_t quantity) const
{
    // By rate, 100 units at 12.34 give 1234 * 0.0003 = 0.3702, cut to 0.37; by unit, 300 units
    // cost 3.00 at any price. There is no minimum, so a very small deal can be free.
    return CutDown((commissionIsRate ? price * quantity : Currency(quantity)) * commission, HUNDREDTH);
}

Currency Ware::Cost(Currency price, std::int64_t quantity) const
{
    return price * quantity + Fee(price, quantity);
}

QString Ware::PriceText(Currency price) const
{
    return FormatNumber("0." + QString(decimals, u'0'), price);
}

Wares::Wares(Books& books, const std::vector<SeedBlock>& blocks, const std::vector<SeedWare>& seed)
{
    books.Define("CREATE TABLE wares(wareid TEXT PRIMARY KEY, warename TEXT, unitname TEXT)");
    QStringList kinds;
    for (const SeedWare& listed : seed) {
        // Indexes are left out of the vector and the table alike, so `Get` refuses an order for
        // one.
        if (listed.isIndex)
            continue;
        Ware ware = WithTerms(listed);
        // Kinds are numbered as they first appear, from K01. The kind must be in the list before
        // `indexOf` is asked for it.
        if (!kinds.contains(ware.kind))
            kinds << ware.kind;
        ware.kindId = Format("K%.2d", kinds.indexOf(ware.kind) + 1);
        // A ware whose block is not listed keeps the default depth.
        for (const SeedBlock& block : blocks) {
            if (block.id == ware.blockId)
                ware.depth = block.depth;
        }
        books.Execute("INSERT INTO wares VALUES(?, ?, ?)", {ware.id, ware.name, ware.unit});
        // The position is the size before the ware is appended, so this must come before
        // `push_back`. The key is in capitals to suit `Find`.
        positions_.insert(UpperCase(ware.id), wares_.size());
        wares_.push_back(std::move(ware));
    }
}

const Ware* Wares::Find(const QString& id) const
{
    const auto position = positions_.find(UpperCase(id));
    return position == positions_.end() ? nullptr : &wares_[*position];
}

const Ware& Wares::Get(const QString& id) const
{
    if (const Ware* ware = Find(id))
        return *ware;
    throw Refusal(Format("商品%s不存在", id));
}

DataSet Wares::KindTable() const
{
    DataSet table = DataSet::OfTexts({"WAREKINDID", "WAREKINDNAME", "UNITID", "UNITNAME", "PGID"});
    for (const Ware& ware : wares_) {
        // Each kind gets one row, with the unit and block of its first ware.
        if (!table.Find("WAREKINDID", ware.kindId))
            table.AppendTexts({ware.kindId, ware.kind, QString::number(table.RowCount() + 1), ware.unit, ware.blockId});
    }
    return table;
}

DataSet Wares::WareTable() const
{
    DataSet table({{"WAREID"},
                   {"WARENAME"},
                   {"WAREKINDID"},
                   {"UNITNAME"},
                   {"PRICEDECDIGIT", FieldType::Integer},
                   {"MARKLEVEL", FieldType::Integer},
                   {"PICKTYPE"},
                   {"COMMCALTYPE"},
                   {"MINBNUM", FieldType::Integer},
                   {"TRANSFEERATE", FieldType::Currency}});
    for (const Ware& ware : wares_) {
        table.Append({ware.id, ware.name, ware.kindId, ware.unit, ware.decimals, ware.depth, PICK_UP_EITHER_WAY,
                      QString(ware.commissionIsRate ? "B" : "A"), ware.lot, ware.freightRate});
    }
    return table;
}

} // namespace exchange
