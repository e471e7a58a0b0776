#include "sandbox/exchange/server/answers.h"

#include "platform/code_page.h"
#include "platform/format.h"
#include "sandbox/exchange/server/fields.h"

namespace exchange {
namespace {

/// Well below what a packet can hold, so that everyday answers come in pieces too.
constexpr qsizetype PACKET_BODY = 8192;

QString WireText(const Value& value)
{
    const auto* amount = std::get_if<Currency>(&value.Data());
    return amount ? FormatNumber("0.00##", *amount) : value.AsString();
}

} // namespace

QByteArrayList AnswerBodies(const DataSet& table)
{
    QByteArrayList bodies(1);
    const auto addRecord = [&](const auto& textOf) {
        QStringList texts;
        for (int field = 0; field < table.FieldCount(); ++field)
            texts << textOf(field);
        const QByteArray record = ToCodePage(texts.join(QChar(FIELD_SEPARATOR)) + QChar(RECORD_SEPARATOR));
        if (!bodies.last().isEmpty() && bodies.last().size() + record.size() > PACKET_BODY)
            bodies.emplace_back();
        bodies.last() += record;
    };
    addRecord([&](int field) { return table.Fields()[field].name; });
    for (int row = 0; row < table.RowCount(); ++row)
        addRecord([&](int field) { return WireText(table.Get(row, field)); });
    return bodies;
}

} // namespace exchange
