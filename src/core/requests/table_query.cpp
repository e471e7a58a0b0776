#include "core/requests/table_query.h"

#include "core/requests/analyze_format_string.h"
#include "core/settings/self_params.h"
#include "core/text/delimited_text.h"
#include "platform/code_page.h"

#include <algorithm>

namespace {

constexpr int TABLE_REQUEST_TAG = 0;

/// Where the key columns lie; one that the answer lacks is left out.
std::vector<qsizetype> KeyPositions(const QStringList& columns, const QStringList& keyColumns)
{
    std::vector<qsizetype> positions;
    for (const QString& key : keyColumns) {
        const auto found =
            std::find_if(columns.begin(), columns.end(), [&](const QString& name) { return SameText(name, key); });
        if (found != columns.end())
            positions.push_back(found - columns.begin());
    }
    return positions;
}

FieldList MakeRow(const FieldItem& key, const QStringList& columns, const QStringList& values)
{
    const qsizetype count = std::max(columns.size(), values.size());
    std::vector<FieldItem> items;
    items.reserve(count + 1);
    items.push_back(key);
    for (qsizetype i = 0; i < count; ++i)
        items.emplace_back(columns.value(i), values.value(i));
    return FieldList(std::move(items));
}

QString JoinRow(const FieldList* row)
{
    return row ? row->ToLines().join(FIELD_SEPARATOR) : QString();
}

} // namespace

KeyedTable<FieldList> ParseTableAnswer(const QString& text, const QStringList& keyColumns)
{
    const QStringList records = SplitByChar(text, RECORD_SEPARATOR);
    const QStringList columns = SplitColumnNames(records.value(0));
    const std::vector<qsizetype> keyPositions = KeyPositions(columns, keyColumns);
    const QString keyName = "KEY";

    KeyedTable<FieldList> rows;
    for (qsizetype i = 1; i < records.size(); ++i) {
        const QStringList values = SplitByChar(records[i], FIELD_SEPARATOR);
        QString key = keyColumns.isEmpty() ? QString::number(rows.Count()) : QString();
        for (const qsizetype position : keyPositions)
            key += Trim(values.value(position));
        rows.Put(key, MakeRow({keyName, key}, columns, values));
    }
    return rows;
}

TQueryStringDataGeneral::TQueryStringDataGeneral()
    : TTradeDataBase(TABLE_REQUEST_TAG)
{
}

void TQueryStringDataGeneral::SetKeyFields(const QString& commaText)
{
    keyColumns_ = SplitQuotedList(commaText);
}

bool TQueryStringDataGeneral::Query(const QString& protocol, const FieldList& body, const FieldList& extra)
{
    rows_.Clear();
    return Attempt([&] {
        const Request request = GetSelfParams().ProtocolManager.BuildRequest(protocol, body);
        return Execute(request.command, request.text, extra);
    });
}

bool TQueryStringDataGeneral::Execute(std::uint16_t command, const QString& parameters, const FieldList& extra)
{
    SetCommand(command);
    rows_.Clear();
    return Attempt([&] {
        QString text = IsBlank(parameters) ? GetUserHeader().ToRequestText().chopped(1) : parameters;
        if (const QString extraText = Trim(extra.ToRequestText()); !extraText.isEmpty())
            text += FIELD_SEPARATOR + extraText;

        TSocketPacket answer;
        if (!SendAndWait(PrepareRequest(command, text), answer))
            return false;
        rows_ = ParseTableAnswer(FromCodePage(answer.GetBodyText()), keyColumns_);
        return true;
    });
}

FieldList TQueryStringDataGeneral::GetUserHeader()
{
    return {{"TRADERID", GetParams().User.TraderID}, {"TRADPWD", TUserClass::GetPassword()}};
}

QString TQueryStringDataGeneral::GetRowText(const QString& key) const
{
    return JoinRow(GetRow(key));
}

QString TQueryStringDataGeneral::GetRowTextByIndex(int position) const
{
    return JoinRow(GetRowByIndex(position));
}
