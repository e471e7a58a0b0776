#include "core/requests/table_query.h"

#include "core/requests/analyze_format_string.h"
#include "core/settings/self_params.h"
#include "core/text/delimited_text.h"
#include "platform/code_page.h"

#include <QStringBuilder>

namespace {

constexpr int TABLE_REQUEST_TAG = 0;

QString KeyOf(QStringView record, const QStringList& columns, const QStringList& keyColumns)
{
    const QList<QStringView> values = record.split(FIELD_SEPARATOR);
    QString key;
    for (const QString& column : keyColumns)
        key += TrimView(values.value(IndexOfItem(columns, column)));
    return key;
}

QString JoinRow(const FieldList* row)
{
    return row ? row->ToLines().join(FIELD_SEPARATOR) : QString();
}

} // namespace

KeyedTable<FieldList> ParseTableAnswer(const QString& text, const QStringList& keyColumns)
{
    QList<QStringView> records = QStringView(text).split(RECORD_SEPARATOR);
    if (records.last().isEmpty())
        records.removeLast();
    const QStringList columns = SplitColumnNames(records.value(0).toString());
    const QStringList names = QStringList{"KEY"} + columns;

    KeyedTable<FieldList> rows;
    rows.Reserve(records.size());
    for (qsizetype i = 1; i < records.size(); ++i) {
        const QString key =
            keyColumns.isEmpty() ? QString::number(rows.Count()) : KeyOf(records[i], columns, keyColumns);
        rows.Put(key, FieldList::FromRecord(names, key % FIELD_SEPARATOR % records[i]));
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

RequestResult TQueryStringDataGeneral::Query(const QString& protocol, const FieldList& body, const FieldList& extra)
{
    rows_.Clear();
    return Attempt([&] {
        const Request request = GetSelfParams().ProtocolManager.BuildRequest(protocol, body);
        return Execute(request.command, request.text, extra).IsAccepted();
    });
}

RequestResult TQueryStringDataGeneral::Execute(std::uint16_t command, const QString& parameters, const FieldList& extra)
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
