/*
 * Measures whether the cost of one row stays level as a table answer grows. The answer is encoded
 * once, outside the timing; each iteration then decodes it, parses it into a table keyed by
 * SERIALNO and reads the columns by name. Dividing by the rows first means that linear work gives
 * a ratio near 1.
 */
#include "bench/support/figure.h"
#include "core/requests/table_query.h"
#include "platform/code_page.h"
#include "platform/format.h"

namespace {

const QStringList COLUMNS = {"SERIALNO", "DATE", "TIME",    "WAREID",    "WARENAME", "BUYORSAL",
                             "PRICE",    "NUM",  "CONTNUM", "NOCONTNUM", "STATUS",   "MEMO"};

QByteArray OrderAnswer(int rows)
{
    QString text = COLUMNS.join(FIELD_SEPARATOR) + RECORD_SEPARATOR;
    for (int row = 0; row < rows; ++row) {
        // Eleven bars make twelve fields, one for each column, and the last bar leaves MEMO empty.
        text += Format("%d|20240229|09:30:15|TEA01|西湖龙井|B|102.02|500|200|300|B|", 100000 + row)
                    .replace(u'|', FIELD_SEPARATOR)
                + RECORD_SEPARATOR;
    }
    return ToCodePage(text);
}

double SecondsPerRow(int rows)
{
    const QByteArray answer = OrderAnswer(rows);
    const auto parseAndRead = [&](benchmark::State& state) {
        for (auto _ : state) {
            const KeyedTable<FieldList> table = ParseTableAnswer(FromCodePage(answer), {"SERIALNO"});
            for (const FieldList& row : table.Rows()) {
                for (const QString& column : COLUMNS)
                    benchmark::DoNotOptimize(row.Text(column));
            }
        }
    };
    return Seconds(parseAndRead) / rows;
}

const Figure tableAnswer("core: parsing and reading a row of an answer, 10,000 rows / 100 rows", 1.5, "x",
                         [] { return SecondsPerRow(10000) / SecondsPerRow(100); });

} // namespace
