/*
 * Gives traders two editable lists, receivers and pickers, through one implementation that is
 * driven by column names. An AddressBook describes a table; OpenBook creates the table from it,
 * registers its query and binds Edit to a copy of the description. Edit then adds, changes or
 * removes a row, with Store writing the fields and OwnKey checking the owner.
 */
#include "sandbox/exchange/delivery/address_books.h"

#include "platform/format.h"
#include "sandbox/exchange/established_traders.h"

namespace exchange {
namespace {

enum EditType { ADD, CHANGE, REMOVE };

/// A table with the columns keyid, trader and isdefault, and its own.
struct AddressBook {
    // The table and column names are pasted into SQL text, so they must be fixed names of the
    // program and never request data.
    QString table;
    QStringList required;
    QStringList optional;
};

void Store(Books& books, const AddressBook& book, std::int64_t key, const Call& call)
{
    // SQL parameters can stand for values but not for table or column names, so the names are
    // formatted in and the value and key are bound.
    const auto set = [&](const QString& column, const QString& value) {
        books.Execute(Format("UPDATE %s SET %s = ? WHERE keyid = ?", book.table, column), {value, key});
    };
    for (const QString& column : book.required)
        set(column, call.fields.Required(column));
    for (const QString& column : book.optional)
        set(column, call.fields.Text(column));

    // Clearing the trader's other rows before setting this one keeps at most one default; the
    // reverse order would clear the new default too. Anything but "Y" is stored as "N", which can
    // leave the trader without a default.
    const bool isDefault = call.fields.Text("ISDEFAULT") == "Y";
    if (isDefault)
        books.Execute(Format("UPDATE %s SET isdefault = 'N' WHERE trader = ?", book.table), {call.trader.id});
    set("ISDEFAULT", isDefault ? "Y" : "N");
}

std::int64_t OwnKey(Books& books, const AddressBook& book, const Call& call)
{
    const std::int64_t key = call.fields.Integer("KEYID");
    // Matching the trader as well as the key keeps one trader from changing or removing another's
    // entry.
    if (!books.Find(Format("SELECT 1 FROM %s WHERE keyid = ? AND trader = ?", book.table), {key, call.trader.id}))
        throw Refusal("记录不存在");
    return key;
}

QString Edit(const AddressBook& book, Venue& venue, const Call& call)
{
    Books& books = venue.books;
    switch (call.fields.Integer("EDITTYPE")) {
    case ADD:
        // Adding inserts a row with just the trader and then fills it in the same way as a change.
        Store(books, book, books.Insert(Format("INSERT INTO %s(trader) VALUES(?)", book.table), {call.trader.id}),
              call);
        return "已新增";
    case CHANGE:
        Store(books, book, OwnKey(books, book, call), call);
        return "已修改";
    case REMOVE:
        books.Execute(Format("DELETE FROM %s WHERE keyid = ?", book.table), {OwnKey(books, book, call)});
        return "已删除";
    }
    throw Refusal("操作类型不正确");
}

void OpenBook(Venue& venue, const AddressBook& book, const QString& queryId, const QString& functionCode)
{
    const QStringList columns = book.required + book.optional;
    // The separator gives a type to every column but the last, which takes the one in the format:
    // PICKTEL and CARNO become "PICKTEL TEXT, CARNO TEXT".
    venue.books.Define(
        Format("CREATE TABLE %s(keyid INTEGER PRIMARY KEY AUTOINCREMENT, trader TEXT, isdefault TEXT, %s TEXT)",
               book.table, columns.join(" TEXT, ")));
    venue.histories[queryId] = TraderQuery(
        Format("SELECT keyid, %s, isdefault FROM %s WHERE trader = ? ORDER BY keyid", columns.join(u','), book.table));
    // bind_front stores its own copy of the book, so the handler outlives the temporary that
    // OpenAddressBooks passes.
    venue.functions[functionCode] = std::bind_front(Edit, book);
}

} // namespace

void OpenAddressBooks(Venue& venue)
{
    OpenBook(venue, {"receivers", {"RECV_NAME", "RECV_TEL", "RECV_ADDRESS"}, {}}, "VQ_10013", "151001");
    OpenBook(venue, {"pickers", {"PICKNAME", "PICKCARDNO", "PICKTEL"}, {"CARNO"}}, "VQ_10014", "151002");

    for (const Trader& trader : EstablishedTraders(venue.settings)) {
        venue.books.Execute(R"(
            INSERT INTO receivers VALUES(NULL, ?, 'Y', '张明', '13800000001', '上海市市辖区浦东新区 示范路88号12层'),
                                        (NULL, ?, 'N', '李华', '13800000002', '浙江省杭州市西湖区 样板街6号'))",
                            {trader.id, trader.id});
        // The values are positional: key, trader, default mark, then the required and the optional
        // columns in the order of the AddressBook. Reordering those lists means reordering these
        // rows.
        venue.books.Execute(R"(
            INSERT INTO pickers VALUES(NULL, ?, 'Y', '王强', '310000198001010000', '13800000003', '沪A00001'),
                                      (NULL, ?, 'N', '赵敏', '330000199002020000', '13800000004', ''))",
                            {trader.id, trader.id});
    }
}

} // namespace exchange
