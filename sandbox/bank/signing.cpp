/*
 * Serves the requests by which a trader signs up: a query on the signing tables answered as XML,
 * two fixed lists from the same tables, and the sign-up itself. The bank list and the sign-up
 * share one condition for open banks, so a bank that is left out of the list is also turned down.
 * SignTrader makes its checks before its single insert, and a failed check leaves by a thrown
 * Refusal, so nothing has to be undone.
 */
#include "sandbox/bank/signing.h"

#include "platform/code_page.h"
#include "platform/text.h"
#include "sandbox/bank/checks.h"

#include <QSqlQuery>
#include <QXmlStreamWriter>

namespace bank {

namespace {

constexpr int SIGNING_FIELD_COUNT = 42;
// In hundredths: 20000000 is 200,000.00.
constexpr qint64 OPENING_BALANCE = 200'000'00;
constexpr char OPENING_FUNCTIONS[] = "50005,50006,50015,50017,90011,90013,90015";

// Has no column list and ends inside the WHERE clause, so that callers put a SELECT before it and
// may append further AND conditions. The parentheses around the OR keep those conditions binding
// on both of its branches.
constexpr char OPEN_BANKS[] = " FROM T_BankInfo JOIN T_PtlSend USING (BankID)"
                              " WHERE PtlCode = '50003' AND (IfSendToBank = '0' OR NoSendRetState = '0')";

/// A column of this database has no type of its own, so its first value decides.
QString TypeOf(const QList<QSqlRecord>& rows, int column)
{
    // The first row with a value in this column is taken. Without rows, or with nulls alone, the
    // column counts as String.
    const auto row = std::ranges::find_if(rows, [=](const QSqlRecord& each) { return !each.isNull(column); });
    switch (row == rows.end() ? QMetaType::QString : row->value(column).typeId()) {
    case QMetaType::LongLong:
        return "Integer";
    case QMetaType::Double:
        return "Float";
    case QMetaType::QByteArray:
        return "Blob";
    default:
        return "String";
    }
}

QString CellText(const QVariant& value)
{
    // Raw bytes cannot stand in an XML attribute, so they go as base64.
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray().toBase64() : value.toString();
}

QString DataPacket(QSqlQuery query)
{
    // The names come from the query itself, so the packet describes its columns even when no row
    // follows.
    const QSqlRecord columns = query.record();
    QList<QSqlRecord> rows;
    // All rows are gathered before anything is written, because Fields precedes Rows in the packet
    // and its types depend on the values.
    while (query.next())
        rows += query.record();

    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement("DataPacket");
    xml.writeStartElement("Fields");
    for (int column = 0; column < columns.count(); ++column) {
        xml.writeEmptyElement("Field");
        xml.writeAttribute("Name", columns.fieldName(column));
        xml.writeAttribute("Type", TypeOf(rows, column));
    }
    xml.writeEndElement();
    xml.writeStartElement("Rows");
    for (const QSqlRecord& row : rows) {
        xml.writeEmptyElement("Row");
        for (int column = 0; column < columns.count(); ++column) {
            // A null is left out altogether, which keeps it distinct from an empty string.
            if (!row.isNull(column))
                xml.writeAttribute(columns.fieldName(column), CellText(row.value(column)));
        }
    }
    // Also closes Rows and DataPacket, which are still open here.
    xml.writeEndDocument();
    return text;
}

/// The columns from `first` on, as "KEY=value,KEY=value".
QString ItemList(const QSqlRecord& row, int first)
{
    // With first = 1, a row (x, CompId 7, ActUrl null) gives "COMPID=7,ACTURL=": a null keeps its
    // key and has no text.
    QStringList items;
    for (int column = first; column < row.count(); ++column)
        items += UpperCase(row.fieldName(column)) + "=" + row.value(column).toString();
    return items.join(u',');
}

void RequireSigningFields(Books& books, const Request& request)
{
    QStringList required{"FirmName",     "CustBankAcctNo", "Sign",   "MoneyType",
                         "CustOpenType", "CardIDType",     "CardID", "Area"};
    // A rule adds its field either outright, through NEEDINPUT, or depending on the Sign value
    // sent: a row with RELFDNAME 'Sign' and RELCKVALUE '1' counts only when Sign is "1".
    const auto rules = books.signingTables.Run("SELECT FDNAME FROM T_PtlNeed WHERE BANKID = ? AND PTLCODE = '10001'"
                                               " AND (NEEDINPUT = '1' OR (RELFDNAME = 'Sign' AND RELCKVALUE = ?))",
                                               {request.bankId, request["Sign"]});
    for (const QSqlRecord& rule : rules)
        required += rule.value(0).toString();
    // A field that was not sent reads as empty, so both cases are refused alike. The first one
    // found, fixed fields before the bank's rules, is named in the refusal.
    for (const QString& field : required) {
        if (request[field].isEmpty())
            throw Refusal{"10021", "缺少必填项" + field};
    }
}

} // namespace

Reply ServerQuery(Books& books, const Request& request)
{
    if (request["AccDB"] != "Bank" || !StartsWithText(Trim(request["SqlStr"]), "SELECT"))
        throw Refusal{"10030", "不允许执行此查询"};
    QString packet = DataPacket(books.signingTables.Execute(request["SqlStr"]));
    // Text in the tables may hold "{web}" where this bank's own web root belongs; it is filled in
    // before the conversion to bytes.
    return {.packet = ToCodePage(packet.replace("{web}", books.webRoot))};
}

Reply SigningTables(Books& books, const Request& request)
{
    QString query;
    // In both queries the first column becomes Param and the others are joined into ProRet. The
    // rules have nothing for Param, hence the empty string in their first column.
    if (request["FuncFlag"] == "0")
        query = "SELECT BankID || '=' || BankName, CompId, SubCompId, IfSendToBank, NoSendRetState, ActUrl"
                + QString(OPEN_BANKS);
    else if (request["FuncFlag"] == "2")
        query = "SELECT '', BANKID, PTLCODE, UPPER(FDNAME) AS FDNAME, UPPER(RELFDNAME) AS RELFDNAME, RELCKVALUE,"
                " NEEDINPUT, CTLNAME FROM T_PtlNeed ORDER BY BANKID, PTLCODE, ORDERNO";
    else
        throw Refusal{"10031", "功能标志无效"};

    Reply reply{{"Param", "ProRet"}};
    for (const QSqlRecord& row : books.signingTables.Run(query))
        reply.rows += {row.value(0).toString(), ItemList(row, 1).replace("{web}", books.webRoot)};
    return reply;
}

Reply SignTrader(Books& books, const Request& request)
{
    // The count is of the names as sent, so fields with empty values count too.
    if (request.subCode != "00" || request.names.size() != SIGNING_FIELD_COUNT)
        throw Refusal{"10020", "签约请求格式错误"};
    RequireFundsPassword(books, request);
    // One account per trader: an account at another bank refuses the sign-up as well.
    if (books.First("SELECT 1 FROM Accounts WHERE CustTradeID = ?", {request["CustTradeID"]}))
        throw Refusal{"10022", "该交易商已签约"};
    if (!books.signingTables.First("SELECT 1" + QString(OPEN_BANKS)
                                       + " AND BankID = ? AND CompId = ? AND SubCompId = ?",
                                   {request.bankId, request["CompId"], request["SubCompId"]}))
        throw Refusal{"10023", "该银行不受理签约"};
    RequireSigningFields(books, request);
    // The account number is the primary key, so a duplicate has to be caught here to be answered
    // as a refusal and not end as a failed insert.
    if (books.First("SELECT 1 FROM Accounts WHERE CustBankAcctNo = ?", {request["CustBankAcctNo"]}))
        throw Refusal{"10024", "该银行账号已被签约"};

    // The literals are BankType, ForeignBalance, Fee, TradeFuncPwd and WebAddress; the last two
    // start out empty.
    books.Run("INSERT INTO Accounts VALUES (?, ?, ?, ?, 0, ?, ?, 0, 0, ?, '', '')",
              {request["CustBankAcctNo"], request["CustTradeID"], request.bankId, request["FirmBankNo"],
               request["CustBankPass"], OPENING_BALANCE, OPENING_FUNCTIONS});
    return {{"Result"}, {{"0"}}};
}

} // namespace bank
