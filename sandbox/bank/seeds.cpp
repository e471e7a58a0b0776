/*
 * Creates the bank's tables and fills them from an ini file and a script of SQL statements. Seed
 * lays down the schema first, then the banks, then walks the file's sections and picks a writer
 * for each by the part of its name before the colon. The writers read their values through
 * Section, which falls back to shared defaults. The signing tables are a separate database, filled
 * last from a script in the ini file's folder.
 */
#include "sandbox/bank/seeds.h"

#include "platform/currency.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/files.h"

#include <QFileInfo>

#include <array>

namespace bank {

namespace {

// The columns are named as they are on the wire.
constexpr std::array SCHEMA{
    "CREATE TABLE Banks (BankID TEXT PRIMARY KEY, BankName TEXT)",
    "CREATE TABLE Customers (CustTradeID TEXT PRIMARY KEY, FirmName TEXT, Password TEXT, MarketBalance INTEGER,"
    " WebLogin TEXT)",
    "CREATE TABLE Accounts (CustBankAcctNo TEXT PRIMARY KEY, CustTradeID TEXT, BankID TEXT, FirmBankNo TEXT,"
    " BankType INTEGER, Password TEXT, Balance INTEGER, ForeignBalance INTEGER, Fee INTEGER, TradeFuncList TEXT,"
    " TradeFuncPwd TEXT, WebAddress TEXT)",
    "CREATE TABLE Transfers (CompWaterID INTEGER PRIMARY KEY, CustTradeID TEXT, BankID TEXT, CustBankAcctNo TEXT,"
    " TradeDate TEXT, TradeTime TEXT, TradeType INTEGER, ChangeMoney INTEGER, Fee INTEGER, Memo TEXT,"
    " BankWaterID TEXT AS (TradeDate || printf('%s%06d', BankID, CompWaterID)))",
    "CREATE TABLE Exchanges (CompWaterID INTEGER PRIMARY KEY, CustTradeID TEXT, CustBankAcctNo TEXT, TradeDate TEXT,"
    " TradeTime TEXT, TradeType INTEGER, ChangeMoney INTEGER, Rate TEXT, ResultMoney INTEGER, Memo TEXT)",
    "CREATE TABLE Applications (CompWaterID INTEGER PRIMARY KEY, CustTradeID TEXT, CustBankAcctNo TEXT, TradeDate TEXT,"
    " TradeTime TEXT, InOutStart TEXT, ChangeMoney INTEGER, RelName TEXT, RelBankName TEXT, RelAccount TEXT,"
    " RelDate TEXT)",
};

/// A section of the seed file; what it lacks is taken from [Defaults].
class Section {
public:
    Section(const IniFile& file, const QString& name)
        : file_(file)
        , name_(name)
    {
    }

    // Section names have the form kind:id. "Account:62:7" has the kind "Account" and the id
    // "62:7", as only the first colon divides them.
    QString Kind() const { return name_.section(u':', 0, 0); }
    QString Id() const { return name_.section(u':', 1); }
    QString Text(const QString& key) const { return file_.ReadString(name_, key, file_.ReadString("Defaults", key)); }
    // Hundredths, so "12.5" becomes 1250. Text that does not parse counts as 0.
    qint64 Money(const QString& key) const { return (Currency::Parse(Text(key)).value_or(0) * 100).Round(); }

private:
    const IniFile& file_;
    QString name_;
};

void SeedCustomer(Books& books, const Section& seed)
{
    // Values are bound by position, so their order must follow the columns in SCHEMA.
    books.Run("INSERT INTO Customers VALUES (?, ?, ?, ?, ?)", {seed.Id(), seed.Text("Name"), seed.Text("FundsPassword"),
                                                               seed.Money("MarketBalance"), seed.Text("WebLogin")});
}

/// One transfer on each of the days before today; every third is out. Today's are the trader's own, which the market's
/// books count as well.
void SeedHistory(Books& books, const Section& seed)
{
    // Runs from the oldest day to the newest, so that the numbers SQLite assigns rise with the
    // date. A count that is missing or not a number reads as 0 and adds no rows.
    for (int daysAgo = seed.Text("PastTransfers").toInt(); daysAgo >= 1; --daysAgo) {
        const bool in = daysAgo % 3 != 1;
        // NULL lets SQLite assign CompWaterID, and BankWaterID is a generated column that takes no
        // value. For daysAgo = 3 the time is 08:30 plus 1311 seconds, 085151, and the amount is
        // (21 % 19 + 1) * 125050 = 375150 hundredths.
        books.Run("INSERT INTO Transfers VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, 0, ?)",
                  {seed.Text("Trader"), seed.Text("Bank"), seed.Id(), Today().addDays(-daysAgo).toString("yyyyMMdd"),
                   QTime(8, 30).addSecs(daysAgo * 437).toString("HHmmss"), int(in), (daysAgo * 7 % 19 + 1) * 125050,
                   in ? "交易保证金" : "转出余款"});
    }
}

void SeedAccount(Books& books, const Section& seed)
{
    // FirmBankNo is the bank's id followed by the trader's: "01" and "1001" give "011001".
    books.Run("INSERT INTO Accounts VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {seed.Id(), seed.Text("Trader"), seed.Text("Bank"), seed.Text("Bank") + seed.Text("Trader"),
               seed.Text("BankType").toInt(), seed.Text("BankPassword"), seed.Money("Balance"),
               seed.Money("ForeignBalance"), seed.Money("Fee"), seed.Text("Functions"), seed.Text("NeedBankPassword"),
               seed.Text("WebAddress")});
    // Adds rows only; the balance stored above is not moved by them.
    SeedHistory(books, seed);
}

void RunScript(Database& database, const QString& path)
{
    const auto script = ReadFile(path);
    if (!script)
        throw Error("Cannot read " + path);
    // Splits only where a semicolon stands directly before a line feed, so one inside a line stays
    // part of its statement.
    for (const QString& statement : QString::fromUtf8(*script).split(";\n", Qt::SkipEmptyParts))
        database.Run(statement);
}

} // namespace

void Seed(Books& books, const IniFile& seeds)
{
    for (const char* statement : SCHEMA)
        books.Run(statement);
    for (const IniEntry& bank : seeds.ReadSection("Banks"))
        books.Run("INSERT INTO Banks VALUES (?, ?)", {bank.key, bank.value});
    // A section without one of the two kinds, such as Banks or Defaults, is passed over.
    for (const QString& name : seeds.Sections()) {
        const Section section(seeds, name);
        if (section.Kind() == "Customer")
            SeedCustomer(books, section);
        else if (section.Kind() == "Account")
            SeedAccount(books, section);
    }
    RunScript(books.signingTables, QFileInfo(seeds.Path()).path() + "/SandboxSigning.sql");
}

} // namespace bank
