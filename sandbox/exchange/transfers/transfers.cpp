/*
 * Handles transfers of goods between traders, with or without payment. A paid transfer is applied
 * for by the sender, whose goods are frozen, and takes effect when the receiver confirms it. One
 * without payment needs a code from SendCode first, and is then booked with the price 0, by which
 * the queries tell the two kinds apart. Both kinds go through Accept and Book and share one table,
 * where the status moves from "A" to "B" on confirmation.
 */
#include "sandbox/exchange/transfers/transfers.h"

#include "platform/format.h"
#include "sandbox/exchange/spot/funds.h"

#include <QRandomGenerator>

namespace exchange {
namespace {

constexpr int SMS_CODE_SWITCH = 57;
constexpr int SMS_CODE_COUNT = 1000000;
constexpr char WAITING[] = "A";
constexpr char DONE[] = "B";

// A transfer without payment has the price 0.
constexpr char TABLES[] = R"(
    CREATE TABLE transfers(waterid INTEGER PRIMARY KEY AUTOINCREMENT, fdate TEXT, time TEXT, sender TEXT, sfirmid TEXT,
                           sfullname TEXT, receiver TEXT, bfirmid TEXT, bfullname TEXT, wareid TEXT, price$ INTEGER,
                           num INTEGER, frozen INTEGER, status TEXT);
    INSERT INTO sqlite_sequence VALUES('transfers', 400000);
    CREATE TABLE sms_codes(trader TEXT PRIMARY KEY, code TEXT))";

// Holds references to the traders, so it must not outlive them; here it is built just for the call
// of Book.
struct Transfer {
    const Trader& sender;
    const Trader& receiver;
    QString ware;
    Currency price;
    std::int64_t quantity = 0;
    std::int64_t frozen = 0;
    const char* status = WAITING;
    int daysAgo = 0;
};

// The date goes back by daysAgo, but the time is the current one even for earlier days.
std::int64_t Book(Books& books, const Transfer& transfer)
{
    const Trader& from = transfer.sender;
    const Trader& to = transfer.receiver;
    return books.Insert("INSERT INTO transfers VALUES(NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {BookDate(transfer.daysAgo), BookTime(), from.id, from.firmId, from.firmName, to.id, to.firmId,
                         to.firmName, transfer.ware, transfer.price, transfer.quantity, transfer.frozen,
                         transfer.status});
}

/// Freezes the goods, and gives the application's number.
std::int64_t Accept(Venue& venue, const Call& call, const QString& receiverId, Currency price)
{
    const Trader* receiver = venue.FindTrader(receiverId);
    if (!receiver)
        throw Refusal("转入交易商不存在");
    if (receiver->id == call.trader.id)
        throw Refusal("不能过户给自己");
    const QString ware = venue.wares.Get(call.fields.Required("WAREID")).id;
    const std::int64_t quantity = call.fields.Integer("NUM");
    if (quantity <= 0)
        throw Refusal("过户数量必须大于0");
    // The goods are frozen before the application is booked, and the same quantity is stored as
    // frozen, so that Confirm knows how much to free.
    venue.accounts.FreezeGoods(call.trader.id, ware, quantity);
    return Book(venue.books, {call.trader, *receiver, ware, price, quantity, quantity});
}

DataSet Apply(Venue& venue, const Call& call)
{
    const Currency price = call.fields.Amount("PRICE");
    if (price <= 0)
        throw Refusal("过户价格必须大于0");
    return Row{{"WATERID", Accept(venue, call, call.fields.Required("TOFIRM"), price)}};
}

// Completes a paid transfer: the receiver pays the sender, and the goods change hands at the
// agreed price. No commission is charged and no row is added to the deals.
DataSet Confirm(Venue& venue, const Call& call)
{
    const std::int64_t number = call.fields.Integer("WATERID");
    const QString ware = call.fields.Required("WAREID");
    // The receiver must be the caller, the price above 0 and the status still "A", so a transfer
    // cannot be confirmed twice, nor one without payment at all.
    const auto transfer = venue.books.Find("SELECT * FROM transfers WHERE waterid = ? AND fdate = ? AND wareid = ? "
                                           "AND receiver = ? AND price$ > 0 AND status = 'A'",
                                           {number, call.fields.Required("FDATE"), ware, call.trader.id});
    if (!transfer)
        throw Refusal("过户申请不存在或已确认");

    const QString sender = transfer->Text("SENDER");
    const std::int64_t quantity = transfer->Integer("NUM");
    // A transfer of 2 pieces at 1280 moves 2560 from receiver to sender, and the receiver's goods
    // are booked at that cost.
    const Currency amount = transfer->Amount("PRICE") * quantity;
    venue.accounts.Debit(call.trader.id, Subject::Purchase, amount);
    venue.accounts.Credit(sender, Subject::Sale, amount);
    // Frees FROZEN and not NUM, because seeded transfers have nothing frozen. The goods are
    // unfrozen before they are taken, so that they are free at that point.
    venue.accounts.UnfreezeGoods(sender, ware, transfer->Integer("FROZEN"));
    venue.accounts.TakeGoods(sender, ware, quantity);
    venue.accounts.AddGoods(call.trader.id, ware, quantity, amount);
    venue.books.Execute("UPDATE transfers SET status = 'B' WHERE waterid = ?", {number});
    // Money has moved on both sides, so both traders are told.
    for (const QString& trader : {sender, call.trader.id})
        ReportMoney(venue, trader);
    return Row{{"WATERID", number}};
}

QString SendCode(Venue& venue, const Call& call)
{
    if (call.fields.Integer("CERTTYPE") != 1)
        throw Refusal("不支持的验证方式");
    // The number lies between 0 and 999999 and is padded to six digits, so 42 becomes 000042.
    const QString code = Format("%.6d", QRandomGenerator::global()->bounded(SMS_CODE_COUNT));
    // The trader is the table's primary key, so a new code replaces the one before it.
    venue.books.Execute("INSERT OR REPLACE INTO sms_codes VALUES(?, ?)", {call.trader.id, code});
    return "【模拟短信】您的过户验证码是 " + code;
}

QString ApplyWithoutPayment(Venue& venue, const Call& call)
{
    // Checks the code and uses it up in one statement: a deleted row means that it matched, and it
    // cannot serve a second application.
    if (venue.books.Execute("DELETE FROM sms_codes WHERE trader = ? AND code = ?",
                            {call.trader.id, call.fields.Text("SMSCODE")})
        == 0)
        throw Refusal("手机验证码不正确");
    return Format("申请单号:%d", Accept(venue, call, call.fields.Required("BFIRMID"), 0));
}

// The condition must contain one placeholder, for the trader, and it decides whether the trader is
// looked up as sender or as receiver.
Venue::Query TransferList(const QString& condition)
{
    return TraderQuery("SELECT waterid, fdate, time, sfirmid, sfullname, bfirmid, bfullname, wareid, warename, price$, "
                       "num, price$ * num AS amount$, status FROM transfers JOIN wares USING(wareid) WHERE "
                       + condition + " ORDER BY waterid");
}

/// What was seeded freezes nothing, so that every trader begins with the same free holdings.
void Seed(Books& books, const Trader& sender, const Trader& receiver)
{
    // After the ware come price, quantity, frozen quantity, status and days ago. The four rows
    // cover each kind of transfer both waiting and done.
    Book(books, {sender, receiver, "TEA01", 0, 50, 0, DONE, 9});
    Book(books, {sender, receiver, "GRN01", 0, 200, 0, WAITING, 1});
    Book(books, {sender, receiver, "TEA02", 266, 10, 0, DONE});
    Book(books, {sender, receiver, "WIN01", 1280, 2, 0, WAITING});
}

} // namespace

void OpenTransfers(Venue& venue)
{
    venue.books.Define(TABLES);
    // A transfer needs two different traders, so nothing is seeded for fewer. Each of the first
    // two accounts sends to the other, which gives both of them sent and received transfers to
    // look at.
    if (const std::vector<Trader>& traders = venue.settings.traders; traders.size() >= 2) {
        Seed(venue.books, traders[0], traders[1]);
        Seed(venue.books, traders[1], traders[0]);
    }
    venue.resources.Configure("TB_VQ_COMDBCONFIG", SMS_CODE_SWITCH, "Y");

    venue.commands[APPLY_FOR_TRANSFER] = Apply;
    venue.commands[CONFIRM_TRANSFER] = Confirm;
    venue.commands[QUERY_SENT_TRANSFERS] = TransferList("sender = ? AND price$ > 0");
    venue.commands[QUERY_OPEN_TRANSFERS] = TransferList("receiver = ? AND price$ > 0 AND status = 'A'");
    venue.commands[QUERY_CONFIRMED_TRANSFERS] = TransferList("receiver = ? AND price$ > 0 AND status = 'B'");
    venue.functions[SEND_SMS_CODE] = SendCode;
    venue.functions["151005"] = ApplyWithoutPayment;
    venue.histories["VQ_10051"] = TransferList("sender = ? AND price$ = 0 AND status = 'A'");
    venue.histories["VQ_10052"] = TransferList("sender = ? AND price$ = 0 AND status <> 'A'");
}

} // namespace exchange
