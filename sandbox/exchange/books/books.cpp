/*
 * Wraps an in-memory SQL database, binding typed values on the way in and building data sets on
 * the way out. Execute, Insert and Select pass through Run, which prepares each SQL text once and
 * keeps the statement; Find and Scalar build on Select. Money is stored as its raw integer, and a
 * mark at the end of the column name tells Select to turn it back into a currency amount. RowBatch
 * gathers rows as JSON text instead of binding them one by one.
 */
#include "sandbox/exchange/books/books.h"

#include "platform/environment.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "sandbox/serving/memory_database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

namespace exchange {
namespace {

constexpr char16_t CURRENCY_MARK = u'$';

QVariant ToSql(const Value& value)
{
    if (value.IsNull())
        return {};
    if (const auto* amount = std::get_if<Currency>(&value.Data()))
        return qlonglong(amount->Raw());
    if (const auto* number = std::get_if<std::int64_t>(&value.Data()))
        return qlonglong(*number);
    // The driver would take a null string for NULL.
    const QString text = value.AsString();
    return text.isNull() ? QString("") : text;
}

Field FieldOf(const QString& column)
{
    // "cost$" becomes a currency field COST, and "num" a field NUM of the default type. Callers
    // have to ask for the upper-case name.
    if (column.endsWith(CURRENCY_MARK))
        return {UpperCase(column.chopped(1)), FieldType::Currency};
    return {UpperCase(column)};
}

Value FromSql(const QVariant& value, FieldType type)
{
    if (value.isNull())
        return {};
    // Only marked columns keep a numeric type; a plain integer column arrives as its text.
    return type == FieldType::Currency ? Value(Currency::FromRaw(value.toLongLong())) : Value(value.toString());
}

/// The value as a JSON literal that `->>` gives back as the value that `ToSql` binds.
void AppendJson(QString& text, const Value& value)
{
    if (value.IsNull()) {
        text += u"null";
        return;
    }
    if (const auto* amount = std::get_if<Currency>(&value.Data())) {
        // Written without quotes, so that it is read back as an integer, just as ToSql binds it.
        text += QString::number(amount->Raw());
        return;
    }
    if (const auto* number = std::get_if<std::int64_t>(&value.Data())) {
        text += QString::number(*number);
        return;
    }
    const QString string = value.AsString();
    text += u'"';
    // A string with nothing to escape is appended whole; any other goes through the loop below
    // character by character.
    if (std::ranges::none_of(string, [](QChar c) { return c == u'"' || c == u'\\' || c.unicode() < 0x20; })) {
        text += string + u'"';
        return;
    }
    for (const QChar character : string) {
        if (character == u'"' || character == u'\\')
            text += u'\\';
        if (character.unicode() < 0x20)
            text += QString("\\u%1").arg(character.unicode(), 4, 16, QChar(u'0'));
        else
            text += character;
    }
    text += u'"';
}

} // namespace

void RowBatch::Add(Cells values)
{
    // The rows are joined by commas without an outer bracket: adding (1, "a") and then (2, null)
    // leaves [1,"a"],[2,null].
    if (!rows_.isEmpty())
        rows_ += u',';
    rows_ += u'[';
    for (bool first = true; const Cell& value : values) {
        if (!std::exchange(first, false))
            rows_ += u',';
        AppendJson(rows_, value);
    }
    rows_ += u']';
}

Row::Row(std::initializer_list<std::pair<QString, Cell>> cells)
{
    // The row must exist before Set, which writes to row 0.
    table_.Append();
    for (const auto& [name, value] : cells)
        Set(name, value);
}

Row::Row(DataSet table)
    : table_(std::move(table))
{
}

void Row::Set(const QString& name, const Cell& value)
{
    // An unknown field is added with a type taken from this first value, where anything but a
    // currency amount makes it String. A field that exists keeps its type.
    if (!table_.HasField(name))
        table_.AddField(
            {name, std::holds_alternative<Currency>(value.Data()) ? FieldType::Currency : FieldType::String});
    table_.Set(0, name, value);
}

// The connection is named after the object's address, so books that exist at the same time do not
// share one.
Books::Books()
    : connection_(Format("exchange-%x", reinterpret_cast<std::intptr_t>(this)))
{
    const QSqlDatabase database = OpenMemoryDatabase(connection_);
    if (!database.isOpen())
        throw Error(Format("模拟交易所无法建立账簿:%s", database.lastError().text()));
}

Books::~Books()
{
    // The kept statements use the connection and have to be gone before it is removed.
    statements_.clear();
    QSqlDatabase::removeDatabase(connection_);
}

void Books::Define(const QString& statements)
{
    // Each runs once, and so is neither bound nor kept.
    QSqlQuery query(QSqlDatabase::database(connection_));
    // Every semicolon ends a statement here, even one within a quoted text, so definitions must
    // not contain any other. Blank pieces are skipped.
    for (const QString& statement : statements.split(u';')) {
        if (!IsBlank(statement) && !query.exec(statement))
            throw Error(Format("账簿语句有误:%s", query.lastError().text()));
    }
}

int Books::Execute(const QString& sql, Cells arguments)
{
    return Run(sql, arguments).numRowsAffected();
}

std::int64_t Books::Insert(const QString& sql, Cells arguments)
{
    return Run(sql, arguments).lastInsertId().toLongLong();
}

DataSet Books::Select(const QString& sql, Cells arguments)
{
    QSqlQuery& query = Run(sql, arguments);
    const QSqlRecord columns = query.record();
    DataSet table;
    for (int column = 0; column < columns.count(); ++column)
        table.AddField(FieldOf(columns.fieldName(column)));
    // All rows are copied out before returning, since the query belongs to the kept statement and
    // the next Run with the same SQL executes it anew.
    while (query.next()) {
        std::vector<Value> values;
        values.reserve(columns.count());
        for (int column = 0; column < columns.count(); ++column)
            values.push_back(FromSql(query.value(column), table.Fields()[column].type));
        table.Append(std::move(values));
    }
    return table;
}

std::optional<Row> Books::Find(const QString& sql, Cells arguments)
{
    DataSet table = Select(sql, arguments);
    return table.RowCount() > 0 ? std::optional(Row(std::move(table))) : std::nullopt;
}

Value Books::Scalar(const QString& sql, Cells arguments)
{
    return Select(sql, arguments).Get(0, 0);
}

QSqlQuery& Books::Run(const QString& sql, Cells arguments)
{
    // The SQL text is the key. Values belong in the arguments, because each different text would
    // add another kept statement.
    auto statement = statements_.find(sql);
    if (statement == statements_.end()) {
        QSqlQuery query(QSqlDatabase::database(connection_));
        // Rows are read once from first to last, so the driver need not keep those already passed.
        // It has to be set before the query runs.
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            throw Error(Format("账簿语句有误:%s", query.lastError().text()));
        // Kept only after it was prepared, so a faulty text is not found here the next time.
        statement = statements_.emplace(sql, std::move(query)).first;
    }
    QSqlQuery& query = statement->second;
    for (int position = 0; const Cell& argument : arguments)
        query.bindValue(position++, ToSql(argument));
    if (!query.exec())
        throw Error(Format("账簿操作失败:%s", query.lastError().text()));
    return query;
}

QString BookDate(int daysAgo)
{
    // BookDate(1) is yesterday. In this form the order of the texts is the order of the days.
    return Today().addDays(-daysAgo).toString("yyyyMMdd");
}

QString BookTime()
{
    return Now().toString("hh:mm:ss");
}

} // namespace exchange
